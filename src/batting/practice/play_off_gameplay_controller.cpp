/*
 * Runs a practice innings from scene start to result. Construction fills the view and wires its
 * buttons; `onStart` then starts the tutorial, the countdown and the innings. Each booking passes
 * through `afterBooking`, which updates the tutorial and the best score and decides whether the
 * innings is over. Leaving or retrying loads a scene afresh.
 */
#include "batting/practice/play_off_gameplay_controller.h"

#include <fmt/format.h>

#include "batting/practice/best_scores.h"
#include "batting/practice/tutorial_innings.h"
#include "contracts/analytics.h"
#include "contracts/match_setup.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "player/clocks/reward_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/energy/energy_popup.h"

namespace tallowby {
namespace {

constexpr float kBonusBounce = 0.15f;

void loadMainMenu() {
    app().scenes().load(scene::kMainMenu);
}

void loadPractice() {
    app().scenes().load(scene::kPractice);
}

}  // namespace

// The tap callback reads `tutorial_`, which is bound only after the `SoloMode` base is built, so
// it must not be called during construction.
PlayOffGameplayController::PlayOffGameplayController(Node& root)
    : SoloMode(root, {.bonusBounce = kBonusBounce, .tapped = [this] { return tutorial_.takeTap(); }},
               "This innings will end. Your best score is kept."),
      TOTAL_BALL_(matchSetup().selectedOverTotalBalls),
      practiceView_(root, view_),
      tutorial_(root.attach<TutorialInnings>(innings_,
                                             std::vector<Node*>{&view_.homeButton, &view_.settingsButton})),
      energyPopup_(root.attach<EnergyPopup>(EnergyPopupKind::Practice, solo_layer::kEnergy)) {
    const MatchSetup& setup = matchSetup();
    const int teamNumber = setup.selectTeamNumber;
    // The same team number means a different side in each list, so the flag has to pick the list.
    const TeamName& team = setup.isCountrySelected ? countryTeam(teamNumber) : cityTeam(teamNumber);
    practiceView_.showSide(team.flag, team.HalfName, numOvers());
    logDebug("numOvers   :   {}", numOvers());

    // The inner callback holds its own copy of `action`, because it runs long after this helper
    // has returned.
    const auto onClick = [this](Button& button, Callback action) {
        listen(button.clicked, [action] {
            playClick();
            action();
        });
    };
    onClick(practiceView_.homeButton, loadMainMenu);
    onClick(practiceView_.retryButton, loadPractice);
    onClick(practiceView_.energyButton, [this] { energyPopup_.open(); });
    practiceView_.energyButton.setActive(app().isDev());
    listen(energyPopup_.closed, [this] { DeActive_EnergyFillPopUp(); });
}

void PlayOffGameplayController::onStart() {
    // This comes before the timer: it moves a new player to the popup step, on which the timer's
    // wait condition depends.
    tutorial_.begin();
    view_.announcer.showCount(SoloInnings::kCountFrom);
    innings_.StartGameTimer([this] { return !tutorial_.isFTUEFIRSTStepComplete(); });
    setUpInnings();
    FirebaseEventManager::FirebaseCallEventStrings(EventName::matches, ParameterName::Matches,
                                                   fmt::format("practice_{}", numOvers()));
    logSelectedBat();
}

void PlayOffGameplayController::afterBooking(const Outcome& outcome) {
    const Innings& tally = innings_.tally();
    tutorial_.noteBooking(outcome);
    // The score is offered after every booking, so an innings that is left early still counts with
    // the runs made so far.
    offerBestScore(TOTAL_BALL_, tally.GAME_SCORE());
    if (const auto best = bestScore(TOTAL_BALL_)) practiceView_.showBestScore(*best);

    const bool wasLastBall = outcome.Balls >= TOTAL_BALL_;
    if (wasLastBall) innings_.engine().StopAllAnimations();
    // The `isGameOver` test keeps a later booking from finishing the innings and showing the
    // result twice. Either limit is enough: the last ball, or the last wicket with balls to spare.
    if (!innings_.isGameOver() && (wasLastBall || tally.WICKETS_FALLEN() >= WICKETS_SELECTED)) {
        innings_.finish();
        showResultAfterGap([this] { ShowGameOver(); });
    }
    // Only scoring outcomes are reported. With six balls to an over, a four in a 12-ball innings
    // is logged as `practice_2_4`.
    if (outcome.score == 0) return;
    FirebaseEventManager::FirebaseCallEventStrings(EventName::matches_runs, ParameterName::runs,
                                                   fmt::format("practice_{}_{}", numOvers(), outcome.score));
}

void PlayOffGameplayController::ShowGameOver() {
    countFinishedGame();
    const int runs = innings_.tally().GAME_SCORE();
    practiceView_.result.show(runs, runs > 0);
    if (runs > 0) AudioManager::instance().Play_WinResultSound();
    tutorial_.noteGameOver();
}

void PlayOffGameplayController::DeActive_EnergyFillPopUp() {
    // If the energy can be spent, a new innings starts. If not, the player leaves: straight to the
    // menu from the result, otherwise through `Button_MainMenu`.
    if (EconomyManager::instance().ReduceEnergy(RewardManager::SUPPLIES_REWARD)) return loadPractice();
    practiceView_.result.isShown() ? loadMainMenu() : Button_MainMenu();
}

// One press does one thing, and the order decides which: the tutorial blocks the key, then an open
// player card closes, then the result leads to the menu, then the exit popup closes, and only then
// do the settings toggle.
void PlayOffGameplayController::onBackKey() {
    if (!isTutorialFinished()) return showToast(toast::kNoBackKey);
    if (Button_ClosePlayerCardPanel()) return;
    if (practiceView_.result.isShown()) return loadMainMenu();
    if (!closeExitPopup()) toggleSettings();
}

void PlayOffGameplayController::logQuit() {
    logTutorialStep(ftueKeys::tutorial_skip);
}

bool PlayOffGameplayController::mayOpenPlayerCard() {
    if (!isTutorialFinished()) showToast(toast::kInTutorial);
    return isTutorialFinished();
}

}  // namespace tallowby
