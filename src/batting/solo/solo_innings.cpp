/*
 * Drives a solo innings from countdown to last ball. countIn starts a repeating throw, the engine
 * reports each ended ball, and CalculateAllThings scores it, may stop play for a milestone, and
 * passes it on through booked. Resuming leads back to startBowling, which decides whether balls
 * may come.
 */
#include "batting/solo/solo_innings.h"

#include "engine/tweens.h"
#include "frame/audio_manager.h"
#include "frame/countdown.h"

namespace tallowby {
namespace {

constexpr double kBallPeriod = 3.5;
constexpr double kFirstBall = 0.5;
constexpr double kFirstBallAfterBreak = 2;
constexpr double kMilestoneDelay = 2;

}  // namespace

SoloInnings::SoloInnings(Node& root, SoloView& view, BattingRules rules)
    : view_(view),
      engine_(root.attach<BattingEngine>(view.field, std::move(rules))),
      scorer_(view.scorePanel, view.announcer) {
    listen(engine_.ownBallEnded, [this](const Outcome& outcome) { CalculateAllThings(outcome); });
    listen(view_.milestone.goAhead.clicked, [this] { Button_GoAhead(); });
}

void SoloInnings::StartGameTimer(std::function<bool()> isHeld) {
    countdown_.replace(start(countIn(std::move(isHeld), kFirstBall)));
}

void SoloInnings::ReviveTimer() {
    // Until the count ends, a resume from elsewhere finds started_ false and cannot start the
    // bowling early.
    started_ = false;
    engine_.PlayGame();
    countdown_.replace(start(countIn([this] { return engine_.isPaused(); }, kFirstBallAfterBreak)));
}

Task SoloInnings::countIn(std::function<bool()> isHeld, double firstBall) {
    Task ticks = countdown(
        kCountFrom, [this](int count) { view_.announcer.showCount(count); }, 0, std::move(isHeld));
    co_await ticks;
    view_.announcer.tapToplay.hide();
    view_.field.batsman.animator().stopPlayback();
    // Both flags must be set before startBowling, which gives up on a finished or unstarted
    // innings.
    engine_.setGameOver(false);
    started_ = true;
    startBowling(firstBall);
}

void SoloInnings::startBowling(double firstBall) {
    // Covers the two seconds before the popup as well as the popup itself.
    const bool atMilestone = isMilestoneShown() || milestoneDue_.active();
    if (!started_ || engine_.isPaused() || isGameOver() || atMilestone) return;
    holdHand(handHeld_);
    // The ball type is read at each throw, so a change to fixedBallType takes effect from the next
    // ball.
    bowling_.replace(every(firstBall, kBallPeriod, [this] { engine_.ThrowBall(fixedBallType); }));
}

void SoloInnings::holdHand(bool held) {
    handHeld_ = held;
    held ? engine_.PauseHandMovement() : engine_.PlayHandMovement();
}

void SoloInnings::finish() {
    engine_.setGameOver(true);
    bowling_.cancel();
    // A milestone on the deciding ball would pause play that is over, over its result.
    milestoneDue_.cancel();
}

void SoloInnings::StopGame() {
    bowling_.cancel();
    engine_.StopGame();
    stopped.raise();
}

void SoloInnings::PlayGame() {
    engine_.PlayGame();
    startBowling(kFirstBallAfterBreak);
}

void SoloInnings::interrupt() {
    // Go Ahead can no longer resume play once the panel is up, and a popup left active would keep
    // startBowling from bowling after it closes.
    if (isMilestoneShown()) dismissMilestone();
    StopGame();
}

void SoloInnings::CalculateAllThings(const Outcome& outcome) {
    const Highlights highlights = scorer_.CalculateAllThings(outcome);
    // Comes before booked, whose listeners may call finish. That cancels the pending milestone,
    // which it could not do if the milestone were set up afterwards.
    if (highlights.milestone > 0) Complete50Runs(highlights.milestone);
    booked.raise(outcome);
}

void SoloInnings::Complete50Runs(int milestone) {
    playClick();
    StopGame();
    view_.announcer.cross100RunsPS.play();
    milestoneDue_ = after(kMilestoneDelay, [this, milestone] { ShowScoreAfter50(milestone); });
}

void SoloInnings::ShowScoreAfter50(int milestone) {
    view_.milestone.text.setText(std::string(milestoneText(milestone)));
    view_.milestone.GoAheadObj.show();
    tweens::popIn(view_.milestone.GoAheadObj);
    view_.announcer.SetRunsOnScoreBoard(tally().GAME_SCORE());
}

void SoloInnings::Button_GoAhead() {
    playClick();
    // Hidden first, because PlayGame bowls nothing while the popup is active.
    dismissMilestone();
    PlayGame();
}

void SoloInnings::dismissMilestone() {
    view_.milestone.GoAheadObj.hide();
    view_.announcer.DisableScoreBoard();
    view_.announcer.cross100RunsPS.stop();
}

}  // namespace tallowby
