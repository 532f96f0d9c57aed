#pragma once

#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/match_link.h"
#include "multiplayer/match/views/match_view.h"
#include "player/wallet/lobby_data.h"

namespace tallowby {

/// What the components of one match share.
struct Match {
    /// Marks the match as ended. False when it already was: the first ending stands.
    bool end() {
        if (std::exchange(b_IsGameOver, true)) return false;
        ended.raise();
        return true;
    }

    /// The side that bats first. The client's own flag turns over when a rematch is asked for.
    const bool startsFirst;
    /// Its `overs` is the number of balls a side.
    const LobbyData lobby;
    MatchLink& link;
    MatchView view;

    bool b_IsGameOver = false;
    Event<> ended{};
};

inline MainSocketConnection& relayClient() {
    return MainSocketConnection::instance();
}

}  // namespace tallowby
