#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/registry.h"
#include "player/wallet/lobby_data.h"

namespace tallowby {

/// The lobbies of the latest server configuration, for the whole run.
struct LobbyList {
    /// Empty until the first welcome reply. The server does not tell their overs, which stay 0.
    std::vector<LobbyData> lobbyData;
    /// The list has been rebuilt.
    Event<> AssignServerValues;
};

inline LobbyList& lobbyList() {
    return runWide<LobbyList>();
}

}  // namespace tallowby
