/*
 * Runs a challenge: an innings played against a target of runs, wickets and balls. The start
 * button starts the clock, and each booked ball then refreshes what remains and is tested against
 * the target. The first verdict ends the innings and pays a win at once; after a gap and an
 * interstitial comes the result panel. A revive from that panel extends the target and takes play
 * back to the ball-by-ball testing.
 */
#include "batting/challenge/challenge_game_play_controller.h"

#include "batting/challenge/challenge_analytics.h"
#include "batting/challenge/challenge_result.h"
#include "contracts/analytics.h"
#include "contracts/match_setup.h"
#include "frame/audio_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

ChallengesList targetOf(const MatchSetup& setup) {
    return {.wicket = setup.target_Wicket, .run = setup.target_Run, .ball = setup.target_Balls};
}

// The finished game is counted before the ad is asked for, and the panel waits in goAhead, which
// is handed over to the ads controller.
void passInterstitial(ShowAdState moment, Callback goAhead) {
    countFinishedGame();
    AllAdsController::instance().ShowInterstialAds(false, true, moment, std::move(goAhead));
    FirebaseEventManager::FirebaseCallEventStrings(EventName::interstitial_shown,
                                                   ParameterName::Interstitial_ad, "post_challenge");
}

constexpr const char* kExitWarning = "This challenge will end, and the energy you spent on it is gone.";
/// Between the winning ball and the panel, leaving loses nothing: the win is paid already.
constexpr const char* kWonExitWarning = "You have won this challenge, and leaving keeps all that it earned.";

}  // namespace

// Members are initialised in the order of their declaration, so target_ has to stay declared
// before targetView_, which is built from it.
ChallengeGamePlayController::ChallengeGamePlayController(Node& root)
    : SoloMode(root, {}, kExitWarning),
      target_(targetOf(matchSetup())),
      targetView_(root, view_, target_),
      result_(root.attach<ChallengeResult>(view_)) {
    listen(targetView_.challengeTextPopup.opened, PopupSound);
    listen(targetView_.startButton.clicked, [this] { StartGame(); });
    listen(result_.revived, [this](const Revive& extra) { revive(extra); });
}

void ChallengeGamePlayController::onStart() {
    setUpInnings();
    targetView_.challengeTextPopup.show();
    challenge_log::started();
    logSelectedBat();
    FirebaseEventManager::FirebaseCallEventStrings(EventName::spend_energy, ParameterName::energy, "");
}

// The timer is given a question to ask, not an answer, so it can follow a pause that begins later.
void ChallengeGamePlayController::StartGame() {
    playClick();
    targetView_.challengeTextPopup.hide();
    innings_.StartGameTimer([this] { return innings_.engine().isPaused(); });
}

void ChallengeGamePlayController::afterBooking(const Outcome& outcome) {
    showRemaining();
    const Verdict verdict = testTarget(target_, innings_.tally());
    // Without the isGameOver() test, a ball booked after the decision could decide again, and pay
    // a win twice.
    if (verdict != Verdict::Open && !innings_.isGameOver()) decide(verdict == Verdict::Won);
    // A reset is no ball played, so it is not logged, though it still refreshes the display. On
    // the deciding ball, this event follows the outcome's.
    if (!outcome.isReset()) challenge_log::ball(outcome.score);
}

void ChallengeGamePlayController::showRemaining() {
    targetView_.showRemaining(remainingOf(target_, innings_.tally()), innings_.tally().ballsBooked() > 0);
}

// The win is paid here rather than with the panel, so a player who leaves during the gap or the ad
// keeps it, and the exit popup's text changes to say so.
void ChallengeGamePlayController::decide(bool won) {
    innings_.finish();
    isDecided_ = true;
    if (won) {
        result_.payWin(innings_.tally());
        view_.exit.warningText.setText(kWonExitWarning);
    }
    showResultAfterGap([this, won] { won ? ShowCompleteChallengePanel() : ShowGameOver(); });
    challenge_log::outcome(won ? "Win" : "Lose");
}

void ChallengeGamePlayController::ShowCompleteChallengePanel() {
    passInterstitial(ShowAdState::challengeCompleteGameover,
                     whileAlive([this] { result_.GoaheadAfterAdCompleteChallenge(innings_.tally()); }));
}

// The target and the tally are read when the ad is over, not when it is asked for.
void ChallengeGamePlayController::ShowGameOver() {
    passInterstitial(ShowAdState::challengeFailedGameover, whileAlive([this] {
                         result_.GoaheadAfterAdFailedChallenge(target_, innings_.tally());
                     }));
}

// Clearing isDecided_ makes a later quit count as "Skip" again. The target is extended before the
// display is refreshed and the timer resumes, so play goes on against the new one.
void ChallengeGamePlayController::revive(const Revive& extra) {
    isDecided_ = false;
    target_ = extra.appliedTo(target_);
    showRemaining();
    innings_.ReviveTimer();
}

// The first of these to take the key ends the chain, the result panel before the popups; the
// settings toggle only when none does.
void ChallengeGamePlayController::onBackKey() {
    if (result_.takeBackKey() || closeExitPopup() || Button_ClosePlayerCardPanel()) return;
    toggleSettings();
}

void ChallengeGamePlayController::logQuit() {
    // Leaving a decided innings skips nothing: its outcome is logged, and paid.
    if (!isDecided_) challenge_log::outcome("Skip");
}

}  // namespace tallowby
