/*
 * Generates the raw waves that other code shapes and mixes. Sawtooth and struck object are both
 * built on tone(), one as a single call with many harmonics, the other as a sum of decaying sines.
 * Noise depends only on its length and seed, so it can be repeated exactly.
 */
#include "soundgen/dsp/oscillators.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/random.h"

namespace tallowby::soundgen {
namespace {

constexpr double kHighestHz = 0.45 * kSampleRate;
constexpr double kRollOffHz = 2000;
constexpr int kSawtoothHarmonics = 24;

}  // namespace

Signal tone(double seconds, const Curve& hz, const std::vector<double>& harmonics) {
    Signal signal(samplesIn(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double pitch = hz(timeOf(i));
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x) spares a sine for each overtone.
        const double twoCosine = 2 * std::cos(phase);
        double wave = std::sin(phase);
        // Stands for sin(0), the term below the fundamental, which starts the recurrence.
        double waveBelow = 0;
        double overtoneHz = pitch;
        for (double level : harmonics) {
            // Levels fall from full at 8800 Hz to nothing at 10800 Hz, so an overtone that glides
            // upwards fades instead of cutting off; at 9800 Hz it has half its level.
            signal[i] += wave * level * std::clamp((kHighestHz - overtoneHz) / kRollOffHz, 0.0, 1.0);
            waveBelow = std::exchange(wave, twoCosine * wave - waveBelow);
            overtoneHz += pitch;
        }
        // Adding up the phase keeps the wave continuous while the pitch changes; computing it from
        // pitch times time would make it jump.
        phase += kTau * pitch / kSampleRate;
    }
    return signal;
}

Signal sawtooth(double seconds, const Curve& hz) {
    std::vector<double> harmonics;
    for (int n = 1; n <= kSawtoothHarmonics; ++n) harmonics.push_back(0.6 / n);
    return tone(seconds, hz, harmonics);
}

Signal ring(double hz, std::initializer_list<Mode> modes, double attackSeconds) {
    Signal signal;
    for (const Mode& mode : modes) {
        // Each mode has its own length, and add() extends the sum, so the longest mode sets the
        // duration.
        add(signal, struck(tone(mode.seconds, steady(hz * mode.ratio)), attackSeconds), 0, mode.gain);
    }
    return signal;
}

Signal noise(double seconds, std::uint32_t seed) {
    Random random(seed);
    Signal signal(samplesIn(seconds));
    for (double& sample : signal) sample = random.between(-1, 1);
    return signal;
}

}  // namespace tallowby::soundgen
