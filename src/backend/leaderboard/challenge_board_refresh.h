#pragma once

#include "engine/owner.h"

namespace tallowby {

/// Reports a Challenge's score to today's board, and asks again every ten seconds until the board
/// arrives. The Challenge's result owns one.
class ChallengeBoardRefresh : private Owner {
public:
    ChallengeBoardRefresh();

    /// Adds a won innings' runs to today's board at once, with a single request.
    void report(int score);
    /// Asks for today's board, adding nothing to it, until the board has come.
    void begin();

private:
    void Get_LeaderboardValue();
    void LeaderboardDataGetAndAssign();

    JobHandle repeat_;
    bool isGetValueCalled_ = false;
};

}  // namespace tallowby
