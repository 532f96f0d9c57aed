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

    /// The balls have settled the result, and the peer has or will get every one of them. From now
    /// on no quit or forfeit changes it: both sides are paid what the runs say.
    void decide() {
        if (!std::exchange(isDecided, true)) decided.raise();
    }

    /// The side that bats first. The client's own flag turns over when a rematch is asked for.
    const bool startsFirst;
    /// Its `overs` is the number of balls a side.
    const LobbyData lobby;
    MatchLink& link;
    MatchView view;

    bool b_IsGameOver = false;
    bool isDecided = false;
    Event<> ended{};
    Event<> decided{};
};

inline MainSocketConnection& relayClient() {
    return MainSocketConnection::instance();
}

}  // namespace tallowby
