#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

Curve steady(double value);

/// Moves from one frequency to another at an even musical pace, then stays there.
Curve glide(double fromHz, double toHz, double seconds);

/// A frequency that wavers by `depth` (a fraction of itself), easing in as a player's would.
Curve vibrato(Curve hz, double depth, double rateHz = 5.5);

/// The signal with its level following `gain`.
Signal shaped(Signal signal, const Curve& gain);

/// Eased in and out. The fades keep the power even where one overlaps another of the same length.
Signal faded(Signal signal, double inSeconds, double outSeconds);

/// A quick attack, then an exponential decay to silence at the signal's end.
Signal struck(Signal signal, double attackSeconds = 0.001);

/// Rises smoothly to its full level at `peakSeconds` and falls as smoothly to silence at its end.
Signal swelled(Signal signal, double peakSeconds);

}  // namespace tallowby::soundgen
