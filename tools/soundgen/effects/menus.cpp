#include <cmath>

#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/filters.h"
#include "soundgen/dsp/oscillators.h"
#include "soundgen/dsp/reverb.h"
#include "soundgen/effects/effects.h"
#include "soundgen/music/notation.h"
#include "soundgen/voices/percussion.h"

namespace tallowby::soundgen {
namespace {

Signal bubble(double fromHz, double toHz, double seconds) {
    return struck(tone(seconds, glide(fromHz, toHz, seconds / 4), {1, 0.2}), 0.002);
}

}  // namespace

/// A round pop, plain enough to be heard a thousand times.
Signal click1() {
    Signal pop = bubble(pitch("C5"), pitch("G5"), 0.09);
    add(pop, snap(2800, 0.012, 1), 0, 0.25);
    return pop;
}

/// A lighter tick-tock, for making a choice.
Signal click2() {
    Signal ticks = scaled(wood(pitch("C6"), 0.05), 0.7);
    add(ticks, wood(pitch("G6"), 0.08), 0.045);
    return ticks;
}

Signal popupOpen() {
    Signal mix = scaled(whoosh(600, 2600, 0.16, 0.08), 0.3);
    add(mix, bubble(pitch("G4"), pitch("E5"), 0.2), 0.02, 0.8);
    add(mix, bubble(pitch("E5"), pitch("C6"), 0.24), 0.09);
    return inRoom(mix, kBooth);
}

/// A sonar ping over the ticking of a reel.
Signal searching() {
    constexpr double kSeconds = 2.4;
    constexpr int kTicks = 24;
    Signal mix = play(bell, "G5 D6", kSeconds / 2);
    for (int tick = 0; tick < kTicks; ++tick) {
        const double gain = 0.24 - 0.08 * std::cos(2 * kTau * tick / kTicks);
        add(mix, wood(pitch(tick % 2 == 0 ? "D6" : "G6"), 0.04), kSeconds * tick / kTicks, gain);
    }
    return looped(inRoom(mix, kHall), samplesIn(kSeconds));
}

Signal searchComplete() {
    Signal mix = play(steelPan, "G5 C6+E6+G5:4", 0.11);
    add(mix, play(brass, "G4 C5+G4+E4:3", 0.11), 0, 0.5);
    add(mix, dholBass(1), 0.11, 0.8);
    return inRoom(mix, kHall);
}

/// A doorbell, rung twice.
Signal rematch() {
    return inRoom(play(bell, "A5 E6:2 A5 E6", 0.12), kHall);
}

/// An electric charge winds up and tops out.
Signal energyFill() {
    constexpr double kSeconds = 0.42;
    const Signal buzz = sawtooth(kSeconds, vibrato(glide(pitch("G3"), pitch("G5"), kSeconds), 0.05, 28));
    Signal mix = faded(lowPass(buzz, glide(700, 4000, kSeconds)), 0.03, 0.1);
    add(mix, play(marimba, "G5+D6", 0.1), kSeconds - 0.06, 0.7);
    return inRoom(mix, kBooth);
}

}  // namespace tallowby::soundgen
