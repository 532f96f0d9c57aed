/*
 * Books each outcome in the innings first, then shows the updated tally, the ball strip and the
 * announcements.
 */
#include "batting/play/scorer.h"

namespace tallowby {
namespace {

constexpr double kFullOverSeconds = 1.5;

}  // namespace

Highlights Scorer::CalculateAllThings(const Outcome& outcome) {
    const Highlights highlights = innings_.book(outcome);
    panel_.showTally(innings_);
    markStrip(outcome);
    announcer_.PlayScoreBoardAnim(highlights.banner);
    if (highlights.flashesScore) announcer_.flashScore(innings_.GAME_SCORE());
    announcer_.ShowTimingStatus(outcome.timing);
    return highlights;
}

void Scorer::markStrip(const Outcome& outcome) {
    if (outcome.isReset()) return panel_.ballImage.ResetBallImages();
    // Balls count from 1 and slots from 0: with six to an over, ball 7 marks slot 0 again.
    panel_.ballImage.mark((outcome.Balls - 1) % kBallsInOver, outcome);
    // The delay leaves the over's last ball visible before the strip empties.
    if (outcome.Balls % kBallsInOver == 0 && outcome.Balls != lastBall_)
        after(kFullOverSeconds, [this] { panel_.ballImage.ResetBallImages(); });
}

}  // namespace tallowby
