#pragma once

#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace tallowby::soundgen {

constexpr int kSampleRate = 24000;
constexpr double kTau = 2 * std::numbers::pi;

/// Mono samples; full scale is -1 to 1.
using Signal = std::vector<double>;

/// A value that changes with the time, in seconds, since its sound began.
using Curve = std::function<double(double)>;

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

constexpr double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double duration(const Signal& signal);
double fromDecibels(double decibels);
double peak(const Signal& signal);

/// The RMS level of the loudest tenth of a second, which is about the span the ear averages over.
double loudness(const Signal& signal);

/// Mixes `part` into `mix` from `atSeconds` on, lengthening the mix as needed.
void add(Signal& mix, const Signal& part, double atSeconds = 0, double gain = 1);

Signal scaled(Signal signal, double gain);

/// Scaled to a peak of 1.
Signal normalised(const Signal& signal);

/// Followed by silence, for a filter or a room to ring on in.
Signal padded(Signal signal, double seconds);

/// Wraps whatever rings on past `length` samples round to the start, so the result repeats with no seam.
Signal looped(const Signal& signal, std::size_t length);

/// Normalised, with its peaks rounded off: a short knock gets louder without getting higher.
Signal saturated(const Signal& signal, double drive);

}  // namespace tallowby::soundgen
