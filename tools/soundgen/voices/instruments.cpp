/*
 * Builds pitched instruments in two families: struck ones sum decaying partials, while the others
 * filter or shape a sustained wave. Each takes a frequency and a held time, and most sound on past
 * that time, so neighbouring notes overlap in a mix.
 */
#include "soundgen/voices/instruments.h"

#include <cmath>

#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/filters.h"
#include "soundgen/dsp/oscillators.h"

namespace tallowby::soundgen {
namespace {

constexpr double kReleaseSeconds = 0.06;

/// Stops a ringing note when the player lets go of it.
Signal damped(Signal note, double heldSeconds) {
    // The note is cut to its held time plus the release, and the fade then covers exactly that
    // added tail, avoiding a click at the cut.
    note.resize(samplesIn(heldSeconds + kReleaseSeconds));
    return faded(std::move(note), 0.001, kReleaseSeconds);
}

/// Two players, a shade apart in pitch.
Signal section(double hz, double seconds) {
    Signal signal;
    // At 440 Hz the two players sound 439.1 and 441.3, beating about twice a second. Unequal
    // vibrato rates keep them from wavering in step.
    add(signal, sawtooth(seconds, vibrato(steady(hz * 0.998), 0.004, 5.2)), 0, 0.65);
    add(signal, sawtooth(seconds, vibrato(steady(hz * 1.003), 0.004, 5.9)), 0, 0.35);
    return signal;
}

}  // namespace

// The held time is ignored because the bar rings for its own fixed time; the parameter stays to
// fit the Instrument type.
Signal marimba(double hz, double) {
    return ring(hz, {{1, 0.8, 0.7}, {4, 0.25, 0.18}, {9.9, 0.06, 0.05}}, 0.002);
}

Signal bell(double hz, double) {
    return ring(hz, {{1, 0.7, 1.1}, {2, 0.2, 0.7}, {3, 0.1, 0.4}, {4.2, 0.06, 0.2}}, 0.002);
}

Signal steelPan(double hz, double seconds) {
    // A longer hold lengthens the ring: half a second gives the fundamental a life of 1.1.
    const double life = 0.6 + seconds;
    return ring(hz, {{1, 0.65, life}, {2.003, 0.35, life * 0.8}, {3, 0.14, life * 0.5}, {4.01, 0.07, 0.2}},
                0.004);
}

Signal pluck(double hz, double seconds) {
    // The wire starts 1.2% sharp and settles within 0.03 seconds. Its extra 0.7 seconds exceed the
    // 0.16 kept after the hold, so damping always has sound to cut.
    const Signal wire = sawtooth(0.7 + seconds, glide(hz * 1.012, hz, 0.03));
    return damped(struck(lowPass(wire, glide(6000, hz * 2.5, 0.22)), 0.002), seconds + 0.1);
}

Signal flute(double hz, double seconds) {
    const Signal pipe = tone(seconds + kReleaseSeconds, vibrato(steady(hz), 0.005), {0.7, 0.2, 0.1, 0.03});
    return faded(pipe, 0.04, kReleaseSeconds * 2);
}

Signal brass(double hz, double seconds) {
    // The tone opens as the lips take hold, then mellows.
    const Curve brightness = [hz](double t) {
        // The cut-off starts at the note's own pitch, opens within a few hundredths of a second,
        // then settles towards hz + 3200 * 0.55, or hz + 1760.
        return hz + 3200 * (1 - std::exp(-t / 0.03)) * (0.55 + 0.45 * std::exp(-t / 0.25));
    };
    return faded(lowPass(section(hz, seconds + kReleaseSeconds), brightness), 0.015,
                 kReleaseSeconds + seconds / 3);
}

Signal electricPiano(double hz, double seconds) {
    return damped(
        ring(hz, {{1, 0.6, 1.8}, {2, 0.3, 1}, {3, 0.14, 0.6}, {4, 0.08, 0.4}, {7, 0.03, 0.1}}, 0.003),
        seconds);
}

Signal strings(double hz, double seconds) {
    constexpr double kBowSeconds = 0.25;
    // The fade-out begins where the held time ends, so a chord that follows at once swells in as
    // this one dies away.
    return faded(lowPass(section(hz, seconds + kBowSeconds), steady(1300)), kBowSeconds, kBowSeconds);
}

Signal bass(double hz, double seconds) {
    // Strong overtones carry the line on speakers too small for its fundamental.
    return damped(
        ring(hz, {{1, 0.7, 2.5}, {2, 0.45, 1.4}, {3, 0.22, 0.8}, {4, 0.1, 0.5}, {5, 0.05, 0.3}}, 0.006),
        seconds * 0.85);
}

}  // namespace tallowby::soundgen
