#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/filters.h"
#include "soundgen/dsp/oscillators.h"
#include "soundgen/dsp/reverb.h"
#include "soundgen/effects/effects.h"
#include "soundgen/music/notation.h"
#include "soundgen/voices/crowd.h"
#include "soundgen/voices/percussion.h"

namespace tallowby::soundgen {
namespace {

/// The faint return of a sharp sound from the stands.
constexpr Room kOpenGround{0.7, 0.14};

Signal groan(double seconds) {
    return inRoom(swelled(crowdCall(seconds, kOoh, glide(1.15, 0.75, seconds)), seconds / 4), kStadium);
}

Signal whistle(double fromHz, double toHz, double seconds) {
    return swelled(tone(seconds, vibrato(glide(fromHz, toHz, seconds / 2), 0.012, 9)), seconds / 3);
}

}  // namespace

/// Willow is soft and heavily damped: a cluster of modes near 1 kHz, gone within a tenth of a second.
Signal ballHit() {
    Signal knock = ring(
        1080, {{0.56, 0.55, 0.09}, {1, 1, 0.085}, {1.42, 0.6, 0.06}, {2.1, 0.45, 0.04}, {3.2, 0.25, 0.025}},
        0.0004);
    add(knock, snap(3000, 0.02, 1), 0, 1.1);
    add(knock, thump(190, 0.08), 0, 0.45);
    return inRoom(saturated(knock, 2), kOpenGround);
}

/// The ball strikes, the stumps knock together and the bails tumble.
Signal stumps() {
    struct Knock {
        double at, hz, gain;
    };
    constexpr Knock kKnocks[] = {{0, 520, 1},        {0.028, 690, 0.85}, {0.075, 590, 0.7},
                                 {0.15, 1350, 0.45}, {0.23, 1620, 0.4},  {0.34, 1350, 0.28},
                                 {0.41, 1620, 0.2},  {0.47, 1380, 0.13}, {0.51, 1600, 0.08}};
    Signal clatter = scaled(thump(110, 0.2), 0.6);
    std::uint32_t seed = 0;
    for (const Knock& knock : kKnocks) {
        add(clatter, wood(knock.hz, 80 / knock.hz), knock.at, knock.gain);
        add(clatter, snap(2600, 0.025, ++seed), knock.at, knock.gain * 0.6);
    }
    return inRoom(saturated(clatter, 1.5), kOpenGround);
}

/// Leather slaps into hands, and the crowd groans.
Signal caught() {
    Signal slap = thump(150, 0.13);
    add(slap, snap(1100, 0.07, 2), 0, 1.2);
    Signal mix = saturated(slap, 1.5);
    add(mix, groan(1.2), 0.08, 0.55);
    return mix;
}

/// The ball rushes past and lands in the keeper's gloves.
Signal miss() {
    Signal mix = whoosh(2400, 450, 0.36, 0.1);
    add(mix, thump(130, 0.12), 0.3, 0.45);
    add(mix, snap(700, 0.04, 3), 0.3, 0.25);
    return inRoom(mix, kBooth);
}

Signal cheer() {
    constexpr double kSeconds = 2.5;
    const Curve rise = glide(0.85, 1.25, 0.35);
    const Curve tire = glide(1, 0.85, kSeconds);
    Signal mix = faded(crowdCall(kSeconds, kAah, [&](double t) { return rise(t) * tire(t); }), 0.12, 1.8);
    add(mix, swelled(applause(kSeconds), 0.8), 0.15, 0.5);
    add(mix, whistle(1900, 2700, 0.45), 0.35, 0.07);
    add(mix, whistle(2800, 2100, 0.5), 0.95, 0.05);
    return inRoom(mix, kStadium);
}

/// A fanfare that climbs through F and G to C.
Signal win() {
    constexpr double kStep = 0.11;
    constexpr double kLastChord = 9 * kStep;
    Signal mix = play(brass, "G4 C5 E5 A5:2 A5 B5:2 B5 C6:9", kStep);
    add(mix, play(brass, "-:3 F4+C5:3 G4+D5:3 E4+G4+E5:9", kStep), 0, 0.45);
    add(mix, play(bass, "-:3 F2:3 G2:3 C3:9", kStep), 0, 0.7);
    add(mix, play(bell, "C6 E6 G6 C7", 0.07), kLastChord, 0.3);
    add(mix, cymbal(4), kLastChord, 0.35);
    for (int step : {3, 6, 9}) add(mix, dholBass(step), step * kStep, 0.7);
    return inRoom(mix, kHall);
}

/// A muted horn sinks to A minor: a shrug rather than a scolding.
Signal lose() {
    constexpr double kStep = 0.15;
    Signal mix = lowPass(play(brass, "E5:2 D5:2 B4:2 A4:6", kStep), glide(2200, 800, 1.6));
    add(mix, play(electricPiano, "A3+C4:2 A3+F4:2 G#3+E4:2 A3+C4+E4:6", kStep), 0, 0.4);
    add(mix, play(bass, "A2:2 D2:2 E2:2 A2:6", kStep), 0, 0.5);
    return inRoom(mix, kHall);
}

}  // namespace tallowby::soundgen
