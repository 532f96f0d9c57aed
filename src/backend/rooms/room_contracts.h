#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/registry.h"

namespace tallowby {

/// The values of a profile's "WhoWinner": how its owner's last match ended by forfeit. They are
/// written by the opponent's device.
namespace forfeit {
inline constexpr int kNone = 0;
inline constexpr int kOwnerWon = 1;
inline constexpr int kOwnerLost = 2;
/// Written only for a match played out on runs that its owner could not see end.
inline constexpr int kOwnerDrew = 3;
/// The match never began for the writer, who had no word of its owner in it: both fees come back.
inline constexpr int kVoid = 4;
}  // namespace forfeit

/// What the socket client shares with the room calls, for the whole run.
struct RoomState {
    /// The relay's id of this connection.
    std::int64_t REAL_TIME_CLIENT_ID = 0;
    std::string roomName;
    /// The relay's id of the match under way in the room, from its "match" notice.
    std::string matchId;
    /// The backend user id in the opponent's player packet; none while there is no such packet.
    std::optional<int> opponentPlayerId;

    /// This player's own forfeit flag, as read at the last connection.
    int winnerDeclar = forfeit::kNone;
    /// The flag to write into the opponent's profile.
    int whoWinner = forfeit::kNone;
    /// The opponent has claimed the win.
    bool opponentisWinner = false;

    bool isGameStart = false;
    bool isPlayerLeft = false;
    bool isWaitOnMainMenu = false;
    bool isGameLostDuetoIntrrept = false;
    /// Game time (frameTime().game) at which the connection was last lost.
    double startTime = 0;

    /// The own profile's "WhoWinner" has been read.
    Event<int> verdictRead;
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
