#pragma once

#include <functional>

#include "engine/draw/picture.h"
#include "multiplayer/packets/packets.h"

namespace tallowby {

/// Calls back with the peer's avatar or kept social picture at once, or with the social picture once
/// it has been downloaded. A failed download never calls back. Wrap the callback in `whileAlive`.
void findOpponentPicture(const PlayerData& opponent, std::function<void(const Picture&)> found);

}  // namespace tallowby
