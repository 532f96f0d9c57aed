#pragma once

#include "batting/rules/ball_record.h"
#include "multiplayer/packets/packets.h"

namespace tallowby {

GameData packetOf(const BallRecord& record);
/// Whatever the packet says: ask canReplay before playing it.
BallRecord recordOf(const GameData& packet);

}  // namespace tallowby
