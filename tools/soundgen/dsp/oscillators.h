#pragma once

#include <cstdint>
#include <initializer_list>

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

/// One of the ways in which a struck object rings.
struct Mode {
    double ratio;  ///< Its frequency, as a multiple of the object's pitch.
    double gain;
    double seconds;  ///< How long it takes to die away.
};

/// A sine wave with overtones of the given levels, fundamental first. Overtones fade out before they alias.
Signal tone(double seconds, const Curve& hz, const std::vector<double>& harmonics = {1});

/// A band-limited sawtooth wave.
Signal sawtooth(double seconds, const Curve& hz);

/// A struck object: the sum of its modes, less those too high for the sample rate.
Signal ring(double hz, std::initializer_list<Mode> modes, double attackSeconds = 0.001);

/// White noise.
Signal noise(double seconds, std::uint32_t seed);

}  // namespace tallowby::soundgen
