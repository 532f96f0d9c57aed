/*
 * Builds curves over time and multiplies signals by them. The fades, the strike and the swell all
 * end in shaped(), and differ in the gain they hand it. Curves capture their parameters by value,
 * so they can outlive the call that made them.
 */
#include "soundgen/dsp/envelopes.h"

#include <algorithm>
#include <cmath>

namespace tallowby::soundgen {
namespace {

constexpr double kVibratoOnsetSeconds = 0.25;
constexpr double kDecayTimeConstants = 6;

// A quarter of a sine. Halfway it gives 0.707, so two crossing fades have squares that add up to 1
// there.
double ease(double progress) {
    return progress >= 1 ? 1 : std::sin(progress * kTau / 4);
}

}  // namespace

Curve steady(double value) {
    return [value](double) { return value; };
}

Curve glide(double fromHz, double toHz, double seconds) {
    // Equal times give equal ratios: from 200 to 800 Hz, the halfway point is 400. Both
    // frequencies must be above zero.
    return [=](double t) { return t >= seconds ? toHz : fromHz * std::pow(toHz / fromHz, t / seconds); };
}

Curve vibrato(Curve hz, double depth, double rateHz) {
    return [=](double t) {
        return hz(t) * (1 + depth * ease(t / kVibratoOnsetSeconds) * std::sin(kTau * rateHz * t));
    };
}

Signal shaped(Signal signal, const Curve& gain) {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= gain(timeOf(i));
    return signal;
}

Signal faded(Signal signal, double inSeconds, double outSeconds) {
    const double end = duration(signal);
    return shaped(std::move(signal),
                  [=](double t) { return ease(t / inSeconds) * ease((end - t) / outSeconds); });
}

Signal struck(Signal signal, double attackSeconds) {
    const double end = duration(signal);
    const Curve decay = [end](double t) { return std::exp(-kDecayTimeConstants * t / end); };
    // The decay alone stops at exp(-6), about 0.0025, so a fade over the last fifth takes it to
    // zero.
    return faded(shaped(std::move(signal), decay), attackSeconds, end / 5);
}

Signal swelled(Signal signal, double peakSeconds) {
    const double fall = duration(signal) - peakSeconds;
    // Two passes square the gain, which levels the slope at both ends; halfway up it is 0.5.
    for (int pass = 0; pass < 2; ++pass) signal = faded(std::move(signal), peakSeconds, fall);
    return signal;
}

}  // namespace tallowby::soundgen
