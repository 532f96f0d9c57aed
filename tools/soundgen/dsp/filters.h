#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

// Two-pole filters, whose frequency may sweep.

Signal lowPass(Signal signal, const Curve& hz);
Signal highPass(Signal signal, double hz);

/// Passes `hz` unchanged; the higher `q`, the narrower the band around it.
Signal bandPass(Signal signal, const Curve& hz, double q);

}  // namespace tallowby::soundgen
