#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/rooms/match_verdict.h"
#include "engine/event.h"
#include "engine/registry.h"

namespace tallowby {

/// What the socket client shares with the room calls, for the whole run.
struct RoomState {
    /// The relay's id of this connection.
    std::int64_t REAL_TIME_CLIENT_ID = 0;
    std::string roomName;
    /// The backend user id in the opponent's player packet; none while there is no such packet.
    std::optional<int> opponentPlayerId;
    /// The relay's id of the match in this room, from its latest "match" notice; empty before one.
    std::string matchId;

    /// The opponent has claimed the win.
    bool opponentisWinner = false;

    bool isGameStart = false;
    bool isPlayerLeft = false;
    bool isWaitOnMainMenu = false;
    bool isGameLostDuetoIntrrept = false;
    /// Game time (frameTime().game) at which the connection was last lost.
    double startTime = 0;

    /// The server has given its verdict on the match that was asked for.
    Event<const MatchVerdict&> verdictGiven;
    /// Asks the socket client to stop its wait for the opponent, and start it anew with that many seconds.
    Event<int> restartWaittingForOpponent;
};

inline RoomState& roomState() {
    return runWide<RoomState>();
}

/// The match, as the room chain sees it. Absent outside the match scene.
class RoomMatch : public Singleton<RoomMatch> {
public:
    virtual ~RoomMatch() = default;

    /// The match has ended, or its result is on screen.
    virtual bool isOver() const = 0;
    /// The player wins by forfeit.
    virtual void PlayerLeftGameOver() = 0;
    /// The player loses by forfeit.
    virtual void OpenGamePanelUserLoseGame() = 0;
    virtual void hideReConnectingpopup() = 0;
};

}  // namespace tallowby
