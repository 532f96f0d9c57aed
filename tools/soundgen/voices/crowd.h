#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

/// The two lowest resonances of a mouth, in hertz.
struct Vowel {
    double first;
    double second;
};

constexpr Vowel kAah{780, 1300};
constexpr Vowel kOoh{430, 820};

/// A stand full of people calling one vowel, their pitch multiplied by `inflection`. Peaks at 1.
Signal crowdCall(double seconds, Vowel vowel, const Curve& inflection);

/// Scattered clapping at an even density. Peaks at 1.
Signal applause(double seconds);

/// A distant, restless crowd: a seamless loop of that length. Peaks at 1.
Signal crowdMurmur(double seconds);

}  // namespace tallowby::soundgen
