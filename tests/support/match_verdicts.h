#pragma once

#include <optional>
#include <string>

#include "harness/headless_game.h"

namespace tallowby {

/// The server's word on one match, as the asking side reads it.
struct ServerVerdict {
    /// 1 won, 2 lost, 4 void, 5 the balls decide.
    int whoWinner = 0;
    int ownBalls = 0;
    int opponentBalls = 0;
};

/// The verdict of the referee's call, or why there is none: still open, refused, or a reply that
/// is no verdict.
struct VerdictReply {
    std::optional<ServerVerdict> verdict{};
    std::string refusal{};
};

VerdictReply verdictOf(HeadlessGame& game, const std::string& matchId);

/// "WhoWinner" and "WhoWinnerMatch" as the server holds them in the game's profile; empty where absent.
struct ProfileVerdict {
    std::string whoWinner;
    std::string matchId;
};

ProfileVerdict profileVerdictOf(HeadlessGame& game);

}  // namespace tallowby
