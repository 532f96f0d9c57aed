#include "support/solo_steps.h"

namespace tallowby {
namespace {

/// The tutorial's frozen ball takes no tap in its first second.
constexpr double kArmingSeconds = 1.2;

}  // namespace

void playFirstRun(HeadlessGame& game, const std::string& name) {
    press(followMenuTutorial(logInAsGuest(game, name)), "CompletedFTUE");
    game.waitFor("SecondFTUE");
    game.wait(kArmingSeconds);
    tapField(game);
    awaitBooking(game);
    batUntil(game, "GameOverPanel", HitType::Six);
    goHome(game);
}

void startAChallenge(HeadlessGame& game) {
    press(game, "Button_Challenge");
    press(game, "TranslateEnergy");
    waitPastOffers(game, "StartGame");
    press(game, "StartGame");
}

void winAChallenge(HeadlessGame& game) {
    startAChallenge(game);
    batUntil(game, "ChallengeCompletePanel", HitType::Six);
    goHome(game);
}

}  // namespace tallowby
