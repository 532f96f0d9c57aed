#pragma once

#include <string>
#include <string_view>

#include "batting/rules/outcome.h"

namespace tallowby {

inline constexpr int kBallsInOver = 6;

/// Seven balls read "1.1".
std::string oversText(int balls);

enum class Banner { None, Six, Four, Caught, Bowled };

/// What a booking is worth showing.
struct Highlights {
    Banner banner = Banner::None;
    /// The score has entered a new ten since the last ball that had no banner.
    bool flashesScore = false;
    /// The multiple of fifty that this ball reached, or 0.
    int milestone = 0;
};

/// One side's tally.
class Innings {
public:
    Highlights book(const Outcome& outcome);

    int GAME_SCORE() const { return score_; }
    int WICKETS_FALLEN() const { return wickets_; }
    int ballsBooked() const { return balls_; }

private:
    static constexpr int kMilestoneStep = 50;
    static constexpr int kFlashStep = 10;

    bool FlashScore();

    int score_ = 0;
    int wickets_ = 0;
    int balls_ = 0;
    int range_ = 0;
    int playerCrossNumber_ = kMilestoneStep;
};

/// The congratulation for a milestone; beyond the last, the last again.
std::string_view milestoneText(int milestone);

}  // namespace tallowby
