#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/oscillators.h"
#include "soundgen/dsp/random.h"
#include "soundgen/dsp/reverb.h"
#include "soundgen/effects/effects.h"
#include "soundgen/music/notation.h"
#include "soundgen/voices/percussion.h"

namespace tallowby::soundgen {
namespace {

/// The teeth of a zip, pulled faster and faster.
Signal zip(double seconds) {
    const Curve teethPerSecond = glide(55, 170, seconds);
    const Curve brightness = glide(1300, 3200, seconds);
    Signal teeth;
    std::uint32_t seed = 0;
    for (double t = 0; t < seconds; t += 1 / teethPerSecond(t))
        add(teeth, snap(brightness(t), 0.014, ++seed), t);
    return faded(teeth, 0.04, 0.04);
}

}  // namespace

/// A handful of coins poured on a pile.
Signal coinDrop() {
    constexpr int kCoins = 12;
    constexpr std::string_view kPitches[] = {"E7", "C7", "G7", "D7", "A7"};
    Random random(5);
    Signal pile;
    double at = 0;
    for (int coin = 0; coin < kCoins; ++coin) {
        add(pile, clink(pitch(kPitches[coin % std::size(kPitches)]), 0.28), at, 1 - 0.06 * coin);
        add(pile, snap(4500, 0.01, coin), at, 0.25);
        at += random.between(0.035, 0.085);
    }
    return inRoom(pile, kBooth);
}

/// Three arpeggios, each a step up from the last.
Signal powerUp() {
    Signal mix = play(pluck, "F4 A4 C5 F5 G4 B4 D5 G5 C5 E5 G5 C6:6", 0.045);
    add(mix, whoosh(500, 4000, 0.6, 0.45), 0, 0.25);
    return inRoom(mix, kHall);
}

/// Two taps of the bat-maker's mallet, then a shine.
Signal batUpgrade() {
    constexpr double kTap = 0.17;
    Signal mix = wood(pitch("C5"), 0.14);
    add(mix, wood(pitch("E5"), 0.14), kTap);
    add(mix, play(brass, "C4+G4+C5+E5", 0.5), 2 * kTap, 0.28);
    add(mix, play(bell, "G5 C6 E6 G6 C7", 0.06), 2 * kTap, 0.45);
    add(mix, cymbal(6), 2 * kTap, 0.15);
    return inRoom(mix, kHall);
}

/// A key turns and the padlock springs.
Signal bagUnlock() {
    Signal mix;
    for (int pin = 0; pin < 3; ++pin) add(mix, clink(1700 + 200 * pin, 0.04), 0.05 * pin, 0.5);
    add(mix, thump(200, 0.1), 0.19, 0.7);
    add(mix, snap(2400, 0.04, 7), 0.19, 0.7);
    add(mix, play(marimba, "E5 A5", 0.09), 0.24, 0.7);
    return inRoom(mix, kBooth);
}

/// The zip runs and the bag falls open.
Signal bagOpen() {
    constexpr double kZipSeconds = 0.42;
    Signal mix = zip(kZipSeconds);
    add(mix, thump(120, 0.2), kZipSeconds, 0.7);
    add(mix, play(bell, "C6 G6 D7", 0.05), kZipSeconds, 0.4);
    return inRoom(mix, kHall);
}

Signal cardShoot() {
    Signal mix = whoosh(700, 4800, 0.28, 0.08);
    add(mix, snap(1800, 0.02, 8), 0, 0.5);
    add(mix, swelled(tone(0.22, glide(pitch("G4"), pitch("G6"), 0.22)), 0.05), 0, 0.25);
    return inRoom(mix, kBooth);
}

/// A card flutters over and lands face up.
Signal cardRotate() {
    Signal mix = scaled(whoosh(1400, 3200, 0.09, 0.04), 0.7);
    add(mix, whoosh(3200, 1400, 0.09, 0.04), 0.08, 0.7);
    add(mix, snap(2200, 0.03, 9), 0.17, 0.8);
    add(mix, marimba(pitch("E6"), 0.1), 0.17, 0.5);
    return inRoom(mix, kBooth);
}

/// A run up the pentatonic scale, over a warm chord.
Signal cardsAppear() {
    Signal mix = play(bell, "C5 D5 E5 G5 A5 C6 D6 E6:2 G6+C6", 0.05);
    add(mix, play(strings, "C4+G4+E5", 0.7), 0, 0.35);
    return inRoom(mix, kHall);
}

}  // namespace tallowby::soundgen
