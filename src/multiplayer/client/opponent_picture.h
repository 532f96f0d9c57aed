#pragma once

#include <functional>

#include "engine/draw/picture.h"

namespace tallowby {

class Owner;
struct PlayerData;

/// Calls `show` with the opponent's avatar or their kept social picture, at once; or with that picture
/// when it has been downloaded, if `owner` still lives. A download that fails calls nothing.
void fetchOpponentPicture(const PlayerData& opponent, const Owner& owner,
                          const std::function<void(const Picture&)>& show);

}  // namespace tallowby
