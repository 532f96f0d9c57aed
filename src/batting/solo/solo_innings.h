#pragma once

#include "batting/play/batting_engine.h"
#include "batting/play/scorer.h"
#include "batting/solo/solo_view.h"

namespace tallowby {

/// An innings against the clock, as Challenge and practice play it: a countdown, then a ball every
/// 3.5 s, broken by pauses and by the milestone popup, until the mode calls it finished.
class SoloInnings : private Owner {
public:
    static constexpr int kCountFrom = 4;

    SoloInnings(Node& root, SoloView& view, BattingRules rules);

    /// The countdown stands still while `isHeld` is true.
    void StartGameTimer(std::function<bool()> isHeld);
    /// Counts down again, and takes up a finished innings where it ended.
    void ReviveTimer();
    /// Nothing but a revive bowls again after this.
    void finish();

    void StopGame();
    void PlayGame();
    /// For a panel that opens over the game: it takes the place of a milestone popup.
    void interrupt();

    void CalculateAllThings(const Outcome& outcome);

    bool isMilestoneShown() const { return view_.milestone.GoAheadObj.isActive(); }
    bool isGameOver() const { return engine_.isGameOver(); }
    const Innings& tally() const { return scorer_.innings(); }
    BattingEngine& engine() const { return engine_; }

    /// When set, every ball is of this type.
    std::optional<int> fixedBallType;
    /// Keeps the fielder's hand still through pauses and resumes.
    void holdHand(bool held);

    /// The scoreboard has taken the outcome, the reset included.
    Event<const Outcome&> booked;
    Event<> stopped;

private:
    Task countIn(std::function<bool()> isHeld, double firstBall);
    void startBowling(double firstBall);

    void Complete50Runs(int milestone);
    void ShowScoreAfter50(int milestone);
    void Button_GoAhead();
    void dismissMilestone();

    SoloView& view_;
    BattingEngine& engine_;
    Scorer scorer_;
    JobHandle countdown_;
    JobHandle bowling_;
    JobHandle milestoneDue_;
    bool started_ = false;
    bool handHeld_ = false;
};

}  // namespace tallowby
