#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

/// Plays one note, held for `seconds`. Struck instruments ring for as long as they like.
using Instrument = Signal (*)(double hz, double seconds);

Signal marimba(double hz, double seconds);
Signal bell(double hz, double seconds);
Signal steelPan(double hz, double seconds);

/// A bright wire string, like a tumbi's.
Signal pluck(double hz, double seconds);

Signal flute(double hz, double seconds);
Signal brass(double hz, double seconds);
Signal electricPiano(double hz, double seconds);
Signal strings(double hz, double seconds);
Signal bass(double hz, double seconds);

}  // namespace tallowby::soundgen
