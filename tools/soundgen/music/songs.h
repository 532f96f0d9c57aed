#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

// Seamless loops. They keep to C major and its neighbour G, so that the effects, in C, sit well on them.

/// A sunny steel-pan tune, joined by a flute in its second half.
Signal menuMusic0();

/// A bhangra: a plucked riff over the dhol's swung chaal, answered by brass.
Signal menuMusic1();

/// A light pulse over the crowd, with gaps left for the sounds of play.
Signal gameMusic();

}  // namespace tallowby::soundgen
