#pragma once

#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/match_link.h"
#include "multiplayer/match/rules/match_phase.h"
#include "multiplayer/match/views/match_view.h"
#include "player/wallet/lobby_data.h"

namespace tallowby {

/// What the components of one match share.
struct Match {
    /// A quit or a forfeit can still end the match.
    bool isOpen() const { return phase == MatchPhase::Playing; }
    bool isOver() const { return phase == MatchPhase::Ended; }

    /// The balls have settled the result, and the peer has or will get every one of them. From now
    /// on no quit or forfeit changes it: both sides are paid what the runs say.
    void decide() {
        if (advance(phase, MatchPhase::Decided)) decided.raise();
    }
    /// False when the result is paid already: the first payment stands.
    bool pay() {
        if (!advance(phase, MatchPhase::Paid)) return false;
        decided.raise();
        return true;
    }
    /// False when it had ended already: the first ending stands.
    bool end() {
        if (!advance(phase, MatchPhase::Ended)) return false;
        ended.raise();
        return true;
    }

    /// The side that bats first. The client's own flag turns over when a rematch is asked for.
    const bool startsFirst;
    /// Its `overs` is the number of balls a side.
    const LobbyData lobby;
    MatchLink& link;
    MatchView view;

    /// The relay's id of this match, under which it is on record.
    std::string id{};
    MatchPhase phase = MatchPhase::Playing;
    /// The phase has left Playing: raised once for each step, Decided and Paid.
    Event<> decided{};
    Event<> ended{};
};

inline MainSocketConnection& relayClient() {
    return MainSocketConnection::instance();
}

}  // namespace tallowby
