/*
 * Synthesises crowds by passing a raw source, sawtooth voices or noise, through the resonances of
 * a mouth. Calls layer many individual voices over a bed of breath, the murmur uses noise alone,
 * and applause scatters short noise bursts. Fixed seeds drive the random choices.
 */
#include "soundgen/voices/crowd.h"

#include <cmath>

#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/filters.h"
#include "soundgen/dsp/oscillators.h"
#include "soundgen/dsp/random.h"
#include "soundgen/voices/percussion.h"

namespace tallowby::soundgen {
namespace {

constexpr int kCallers = 70;
constexpr double kLatestEntrySeconds = 0.15;
constexpr double kClapsPerSecond = 110;
constexpr double kMurmurOverlapSeconds = 1;

// Three band-passes run side by side on the same source, the third resonance being the same for
// every vowel. A larger mouth lowers them all: at size 1.15, 780 Hz becomes 678.
Signal spoken(const Signal& throat, Vowel vowel, double mouthSize) {
    Signal voice = bandPass(throat, steady(vowel.first / mouthSize), 3);
    add(voice, bandPass(throat, steady(vowel.second / mouthSize), 4), 0, 0.7);
    add(voice, bandPass(throat, steady(2700 / mouthSize), 5), 0, 0.25);
    return voice;
}

Signal caller(double seconds, Vowel vowel, const Curve& inflection, Random& random) {
    const double pitch = random.between(140, 400);
    const double drift = random.between(0.88, 1.1);
    const double waverHz = random.between(3, 8);
    const Curve own = vibrato(glide(pitch, pitch * drift, seconds), 0.025, waverHz);
    // The caller's own drifting pitch is multiplied by the shared inflection, so the crowd bends
    // together while each voice keeps its own register.
    const Signal throat = sawtooth(seconds, [&](double t) { return own(t) * inflection(t); });
    return faded(spoken(throat, vowel, random.between(0.85, 1.15)), 0.06, seconds / 4);
}

}  // namespace

Signal crowdCall(double seconds, Vowel vowel, const Curve& inflection) {
    Random random(11);
    Signal voices;
    for (int i = 0; i < kCallers; ++i) {
        const double entry = random.between(0, kLatestEntrySeconds);
        // Late callers get shorter calls, so that all end together. The call must therefore
        // outlast the latest entry.
        add(voices, caller(seconds - entry, vowel, inflection, random), entry);
    }
    // Breath stands in for the thousands too far away to be told apart.
    const Signal breath = lowPass(spoken(noise(seconds, 12), vowel, 1), steady(4000));
    // Voices and breath are each brought to a peak of 1 before mixing, so the breath's share does
    // not depend on the number of callers.
    Signal crowd = normalised(voices);
    add(crowd, normalised(faded(breath, kLatestEntrySeconds, seconds / 4)), 0, 0.7);
    return normalised(crowd);
}

Signal applause(double seconds) {
    Random random(13);
    Signal hands;
    for (int i = 0; i < seconds * kClapsPerSecond; ++i) {
        const double at = random.between(0, seconds);
        const double nearness = random.between(0.2, 1);
        add(hands, snap(random.between(900, 2600), 0.035, i), at, nearness);
    }
    return normalised(hands);
}

Signal crowdMurmur(double seconds) {
    constexpr Vowel kVowels[] = {kAah, kOoh, {560, 1650}};
    Signal murmur;
    int surges = 2;
    for (Vowel vowel : kVowels) {
        // Each vowel rises and falls at its own rate, a whole number of times in the loop.
        const Curve surge = [=](double t) { return 1 + 0.4 * std::sin(kTau * surges * t / seconds); };
        add(murmur, shaped(spoken(noise(seconds + kMurmurOverlapSeconds, surges), vowel, 1), surge));
        // The counts run 2, 3, 5. With no common factor, the combined swell does not repeat within
        // the loop.
        surges = surges * 2 - 1;
    }
    // The noise runs one second longer than the loop and fades over a second at each end, so the
    // tail past the loop's length matches the fade-in at its start. Whole surges keep the gain
    // equal at both places.
    murmur = faded(lowPass(murmur, steady(1400)), kMurmurOverlapSeconds, kMurmurOverlapSeconds);
    return normalised(looped(murmur, samplesIn(seconds)));
}

}  // namespace tallowby::soundgen
