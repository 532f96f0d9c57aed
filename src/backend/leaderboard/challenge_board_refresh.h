#pragma once

#include "engine/owner.h"

namespace tallowby {

/// Reports a Challenge's score to today's board, and asks again every ten seconds until the board
/// arrives. The Challenge's result owns one.
class ChallengeBoardRefresh : private Owner {
public:
    ChallengeBoardRefresh();

    /// `score` is the innings' runs after a win, and 0 after a loss.
    void begin(int score);

private:
    void Get_LeaderboardValue();
    void LeaderboardDataGetAndAssign();

    JobHandle repeat_;
    bool isGetValueCalled_ = false;
};

}  // namespace tallowby
