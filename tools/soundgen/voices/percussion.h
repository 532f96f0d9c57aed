#pragma once

#include <cstdint>

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

// Each of these peaks at 1. Different seeds give strokes that differ as real ones do.

/// The deep head of a dhol, struck with the heavy stick.
Signal dholBass(std::uint32_t seed);

/// The tight head of a dhol, struck with the cane.
Signal dholTreble(std::uint32_t seed);

Signal shaker(std::uint32_t seed);
Signal clap(std::uint32_t seed);
Signal cymbal(std::uint32_t seed);

/// A burst of noise around `hz`: the instant of contact in any impact.
Signal snap(double hz, double seconds, std::uint32_t seed);

/// A dull blow that sags in pitch.
Signal thump(double hz, double seconds);

/// A knock on a piece of wood.
Signal wood(double hz, double seconds);

/// A tap on a small piece of metal.
Signal clink(double hz, double seconds);

/// Rushing air, at its loudest after `peakSeconds`.
Signal whoosh(double fromHz, double toHz, double seconds, double peakSeconds);

}  // namespace tallowby::soundgen
