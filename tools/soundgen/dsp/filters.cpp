/*
 * Runs a signal through one loop that carries two state values from sample to sample. The public
 * functions choose which of its three outputs to keep, and how sharp it is. The cutoff is read
 * afresh for each sample, which is what lets it sweep.
 */
#include "soundgen/dsp/filters.h"

#include <cmath>

#include "soundgen/dsp/envelopes.h"

namespace tallowby::soundgen {
namespace {

enum class Pass { Low, Band, High };

constexpr double kFlatQ = 0.7071;

/// A trapezoidal state-variable filter: unlike a biquad, it stays stable while it is swept.
Signal filtered(Signal signal, Pass pass, const Curve& hz, double q) {
    const double damping = 1 / q;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The tangent shoots up towards half the sample rate, so the cutoff must stay below 12000
        // Hz.
        const double g = std::tan(std::numbers::pi * hz(timeOf(i)) / kSampleRate);
        // The three outputs depend on each other within the same sample; this is their equation
        // solved for the high one.
        const double high = (signal[i] - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        // The raw band output peaks at q, so the damping, 1 / q, brings its centre back to unity.
        signal[i] = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
    }
    return signal;
}

}  // namespace

Signal lowPass(Signal signal, const Curve& hz) {
    return filtered(std::move(signal), Pass::Low, hz, kFlatQ);
}

Signal highPass(Signal signal, double hz) {
    return filtered(std::move(signal), Pass::High, steady(hz), kFlatQ);
}

Signal bandPass(Signal signal, const Curve& hz, double q) {
    return filtered(std::move(signal), Pass::Band, hz, q);
}

}  // namespace tallowby::soundgen
