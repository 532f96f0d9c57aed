/*
 * Makes unpitched and semi-pitched strokes from filtered noise, decaying partials and falling
 * tones. Compound sounds layer the simpler ones, and each result is normalised last, so a caller's
 * gain sets its peak level whatever went into it.
 */
#include "soundgen/voices/percussion.h"

#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/filters.h"
#include "soundgen/dsp/oscillators.h"

namespace tallowby::soundgen {

Signal dholBass(std::uint32_t seed) {
    Signal drum = thump(72, 0.38);
    // The partials omit 1 because the thump already supplies the fundamental. Their ratios are
    // those of an ideal round drumhead, not whole multiples: 72 * 1.59 is about 114 Hz.
    add(drum, ring(72, {{1.59, 0.3, 0.16}, {2.3, 0.25, 0.12}, {3.6, 0.15, 0.08}}));
    add(drum, snap(900, 0.03, seed), 0, 0.25);
    return normalised(drum);
}

Signal dholTreble(std::uint32_t seed) {
    Signal drum = ring(392, {{1, 0.6, 0.12}, {1.59, 0.45, 0.08}, {2.14, 0.35, 0.06}, {2.92, 0.25, 0.05}});
    add(drum, snap(3200, 0.05, seed), 0, 0.8);
    return normalised(drum);
}

Signal shaker(std::uint32_t seed) {
    return normalised(struck(bandPass(noise(0.11, seed), steady(7000), 1.6), 0.012));
}

Signal clap(std::uint32_t seed) {
    Signal hands = snap(1300, 0.03, seed);
    // A second burst 9 milliseconds later blurs the contact, as palms never meet all at once. The
    // next seed gives it different noise.
    add(hands, snap(1500, 0.12, seed + 1), 0.009);
    return normalised(hands);
}

Signal cymbal(std::uint32_t seed) {
    return normalised(struck(bandPass(noise(1.6, seed), glide(7000, 5000, 1.6), 1), 0.004));
}

Signal snap(double hz, double seconds, std::uint32_t seed) {
    return normalised(struck(bandPass(noise(seconds, seed), steady(hz), 1.2), 0.0005));
}

Signal thump(double hz, double seconds) {
    // The pitch falls from 1.9 times its target within 45 milliseconds: a thump at 72 Hz starts
    // near 137.
    return normalised(struck(tone(seconds, glide(hz * 1.9, hz, 0.045), {1, 0.25}), 0.002));
}

Signal wood(double hz, double seconds) {
    // The bending modes of a free bar.
    return normalised(
        ring(hz, {{1, 1, seconds}, {2.76, 0.55, seconds * 0.55}, {5.4, 0.25, seconds * 0.3}}, 0.0005));
}

Signal clink(double hz, double seconds) {
    // The first modes of a free disc.
    return normalised(ring(hz, {{1, 1, seconds}, {1.73, 0.5, seconds * 0.7}, {2.33, 0.3, seconds * 0.5}}));
}

Signal whoosh(double fromHz, double toHz, double seconds, double peakSeconds) {
    const Curve centre = glide(fromHz, toHz, seconds);
    // Filtering twice along the same moving centre narrows the band. The seed is fixed, so equal
    // arguments give the same sound.
    const Signal air = bandPass(bandPass(noise(seconds, 7), centre, 1.6), centre, 1.6);
    return normalised(swelled(air, peakSeconds));
}

}  // namespace tallowby::soundgen
