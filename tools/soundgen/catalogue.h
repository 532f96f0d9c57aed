#pragma once

#include <span>
#include <string_view>

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

enum class Playback { Once, Loop };

struct Sound {
    std::string_view name;  ///< The file's name, without its extension.
    Signal (*synthesise)();
    double loudnessDb;  ///< What loudness() should read. The game plays every file at full volume.
    Playback playback = Playback::Once;
};

/// Every sound of the game. This table is also its mixing desk.
std::span<const Sound> catalogue();

/// The finished samples: free of DC, at their level in the mix, and with room below full scale.
Signal render(const Sound& sound);

}  // namespace tallowby::soundgen
