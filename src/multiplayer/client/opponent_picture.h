#pragma once

#include <functional>

#include "engine/draw/picture.h"
#include "multiplayer/packets/packets.h"

namespace tallowby {

/// A picture that comes only on a retry is announced by the social login, to the match.
enum class PictureRetry { None, InBackground };

/// Calls back with the peer's avatar or kept social picture at once, or with the social picture once
/// it has been downloaded. A failed download never calls back. Wrap the callback in `whileAlive`.
void findOpponentPicture(const PlayerData& opponent, std::function<void(const Picture&)> found,
                         PictureRetry retry = PictureRetry::None);

}  // namespace tallowby
