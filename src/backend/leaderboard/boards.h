#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/registry.h"

namespace tallowby {

enum class BoardMode { Challenge, Multiplayer };
enum class BoardPeriod { Today, Global };

struct Board {
    BoardMode mode;
    BoardPeriod period;
};

struct BoardRow {
    int rank = 0;
    std::string name;
    /// Runs on the Challenge boards, wins on the multiplayer ones.
    int runs = 0;
    bool isMine = false;
    /// The player's picture: an avatar's number, or the social avatar with his social id.
    int avatar = 0;
    std::string socialId;

    bool operator==(const BoardRow&) const = default;
};

using BoardRows = std::vector<BoardRow>;

/// The four boards as the backend last told them, for the whole run.
class Leaderboards {
public:
    BoardRows& rows(Board board) {
        const bool today = board.period == BoardPeriod::Today;
        if (board.mode == BoardMode::Challenge) return today ? challengeTodayLB : challengeGlobalLB;
        return today ? multiplayerTodayLB : multiplayerGlobalLB;
    }

    Event<Board> refilled;
    /// A request for the board was refused or got no reply.
    Event<Board> failed;

private:
    BoardRows challengeTodayLB;
    BoardRows challengeGlobalLB;
    BoardRows multiplayerTodayLB;
    BoardRows multiplayerGlobalLB;
};

inline Leaderboards& leaderboards() {
    return runWide<Leaderboards>();
}

}  // namespace tallowby
