#pragma once

#include <array>

#include "batting/hud/digit_board.h"
#include "batting/rules/innings.h"
#include "engine/particles.h"
#include "engine/world.h"
#include "ui/graphics.h"

namespace tallowby {

/// Everything that is called out over the middle of the field: the countdown, the banners, the
/// digit board, the timing labels and the milestone's confetti. One serves both sides of a match.
class Announcer : public WorldSpace {
public:
    explicit Announcer(const Place& place, double timingSeconds = 1);

    /// Shows the number, or "GO..." for 0.
    void showCount(int count);

    /// These three hide themselves again.
    void PlayScoreBoardAnim(Banner banner);
    void flashScore(int score);
    void ShowTimingStatus(Timing timing);

    /// Shows the board until DisableScoreBoard.
    void SetRunsOnScoreBoard(int score);
    void DisableScoreBoard();
    void DisableSixFour();
    void DisableTimingStatus();

    Particles& cross100RunsPS;
    Text& tapToplay;

private:
    bool isBusy() const;

    /// In the order of Banner, after None.
    std::array<Node*, 4> banners_;
    DigitBoard& ScoreBoard;
    Node& RunsText;
    Node& earlyObj;
    Node& lateObj;
    double timingSeconds_;
    JobHandle hidingBanner_;
    JobHandle hidingBoard_;
    JobHandle hidingTiming_;
};

/// Confetti that falls from above the whole screen between play() and stop().
Particles& addConfettiRain(Node& parent, std::string name);
/// One burst of confetti from a point at each play().
Particles& addConfettiBlast(Node& parent, const Place& place);

}  // namespace tallowby
