#pragma once

#include "multiplayer/packets/packets.h"

namespace tallowby {

class MatchLink;

/// This side's packets, from the live profile and wallet. They are not numbered yet.
PlayerData ownProfilePacket();
ReadyForGame ownReadyPacket(const MatchLink& match);

}  // namespace tallowby
