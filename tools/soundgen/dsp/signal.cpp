/*
 * Holds the basic operations on sample vectors: measuring, mixing, scaling and changing length.
 * Most return a new signal and leave the caller's alone, whereas add() changes its mix in place.
 * Times in seconds are rounded to the nearest whole sample.
 */
#include "soundgen/dsp/signal.h"

#include <algorithm>
#include <cmath>

namespace tallowby::soundgen {

double duration(const Signal& signal) {
    return timeOf(signal.size());
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double peak(const Signal& signal) {
    double highest = 0;
    for (double sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

double loudness(const Signal& signal) {
    constexpr std::size_t kWindow = samplesIn(0.1);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Keeps a running sum over 2400 samples by dropping the one that leaves the window, which
        // spares summing each window anew.
        if (i >= kWindow) energy -= signal[i - kWindow] * signal[i - kWindow];
        highest = std::max(highest, energy);
    }
    // Divides by the full window even for shorter sounds, so a click of 0.025 s with an RMS of 0.4
    // reads as 0.2.
    return std::sqrt(highest / kWindow);
}

void add(Signal& mix, const Signal& part, double atSeconds, double gain) {
    const std::size_t start = samplesIn(atSeconds);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Signal scaled(Signal signal, double gain) {
    for (double& sample : signal) sample *= gain;
    return signal;
}

Signal normalised(const Signal& signal) {
    const double highest = peak(signal);
    // Silence comes back as it is, since its peak of 0 cannot be divided by.
    return highest > 0 ? scaled(signal, 1 / highest) : signal;
}

Signal padded(Signal signal, double seconds) {
    signal.resize(signal.size() + samplesIn(seconds));
    return signal;
}

Signal looped(const Signal& signal, std::size_t length) {
    Signal loop(length);
    // With a length of 1000, sample 1200 lands on 200. A long tail may wrap several times.
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

Signal saturated(const Signal& signal, double drive) {
    Signal result = normalised(signal);
    // Dividing by tanh(drive) keeps the peak at 1 while quieter samples rise: at drive 2, 0.5
    // becomes about 0.79.
    for (double& sample : result) sample = std::tanh(sample * drive) / std::tanh(drive);
    return result;
}

}  // namespace tallowby::soundgen
