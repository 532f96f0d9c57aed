/*
 * Adds each outcome to one side's tally and reports what is worth showing for it. book takes the
 * ball count from the outcome but adds up the runs and wickets.
 */
#include "batting/rules/innings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tallowby {
namespace {

Banner bannerOf(const Outcome& outcome) {
    if (outcome.score == 6) return Banner::Six;
    if (outcome.score == 4) return Banner::Four;
    if (outcome.CaughtOut == Dismissal::Bowled) return Banner::Bowled;
    return outcome.CaughtOut == Dismissal::Caught ? Banner::Caught : Banner::None;
}

}  // namespace

std::string oversText(int balls) {
    return std::to_string(balls / kBallsInOver) + "." + std::to_string(balls % kBallsInOver);
}

Highlights Innings::book(const Outcome& outcome) {
    balls_ = outcome.Balls;
    score_ += outcome.score;
    wickets_ += outcome.wickets;

    Highlights highlights{.banner = bannerOf(outcome)};
    // Not asked on a ball with a banner, so range_ lags behind. From 8, a six makes 14 without a
    // flash, and a single to 15 then flashes.
    if (highlights.banner == Banner::None) highlights.flashesScore = FlashScore();
    // One step is enough, as a ball from outcomeOf scores at most 6: 48 and a four report 50, and
    // 100 is next.
    if (score_ >= playerCrossNumber_) {
        highlights.milestone = playerCrossNumber_;
        playerCrossNumber_ += kMilestoneStep;
    }
    return highlights;
}

bool Innings::FlashScore() {
    const int ten = score_ / kFlashStep;
    return std::exchange(range_, ten) != ten;
}

std::string_view milestoneText(int milestone) {
    static constexpr std::array kTexts{
        "Congratulations for Half Century",  "Congratulations for Century",
        "Congratulations for 150 Plus runs", "Congratulations for Double Century",
        "Congratulations for 250 Plus runs", "Congratulations for Tripple Century",
        "Congratulations for 350 Plus runs",
    };
    return kTexts[std::clamp(milestone / 50, 1, static_cast<int>(kTexts.size())) - 1];
}

}  // namespace tallowby
