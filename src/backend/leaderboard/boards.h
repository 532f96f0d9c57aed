#pragma once

#include <array>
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

    bool operator==(const BoardRow&) const = default;
};

using BoardRows = std::vector<BoardRow>;

/// The four boards as the backend last told them, for the whole run.
class Leaderboards {
public:
    /// How many of the best a request asks for, and so the most that a board shows.
    static constexpr int kTopCount = 20;

    BoardRows& rows(Board board) {
        return rows_[static_cast<std::size_t>(board.mode)][static_cast<std::size_t>(board.period)];
    }

    Event<Board> refilled;
    /// A request for the board was refused or got no reply.
    Event<Board> failed;

private:
    std::array<std::array<BoardRows, 2>, 2> rows_;
};

inline Leaderboards& leaderboards() {
    return runWide<Leaderboards>();
}

}  // namespace tallowby
