#pragma once

#include <string_view>

namespace tallowby::server {

/// Whether the game would replay this ball packet: it reads as one, and holds a ball that could have
/// been bowled and struck. A ball that the game drops leaves its turn open, so the relay must not book
/// it either. A test holds this to the game's own reading of the packet.
bool isReplayableBall(std::string_view packet);

}  // namespace tallowby::server
