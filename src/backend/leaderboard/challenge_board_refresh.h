#pragma once

#include "backend/retry_pace.h"
#include "engine/owner.h"

namespace tallowby {

/// Reports a Challenge's score to today's board, and asks again on the board's pace until the board
/// arrives. The Challenge's result owns one.
class ChallengeBoardRefresh : private Owner {
public:
    ChallengeBoardRefresh();

    /// Adds a won innings' runs to today's board: they stand until the backend has booked them.
    void report(int score);
    /// Asks for today's board, with what of its report stands, until the board has come.
    void begin();

private:
    void askAgain();
    void Get_LeaderboardValue();
    void LeaderboardDataGetAndAssign();

    JobHandle first_;
    RetryPace repeat_{pace::kBoard};
    bool isGetValueCalled_ = false;
};

}  // namespace tallowby
