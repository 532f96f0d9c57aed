#pragma once

#include "backend/leaderboard/boards.h"
#include "engine/node.h"

namespace tallowby {

/// The first three of a board on their steps, under the lights.
class Podium : public Node {
public:
    static constexpr Vec2 kSize{440, 490};

    Podium(const Place& place, BoardMode mode);

    /// A step that no row is ranked for stays empty.
    void fill(const BoardRows& rows);

private:
    BoardMode mode_;
    Node& winners_;
};

}  // namespace tallowby
