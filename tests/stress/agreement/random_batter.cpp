/*
 * Bats for one side of a match with random timing and tells how the match ended for it. A tap
 * position is drawn while the ball is still far off, and the tap falls due once the ball has
 * passed it.
 */
#include "stress/agreement/random_batter.h"

#include "multiplayer/match/multi_player_gameplay_controller.h"

namespace tallowby {
namespace {

constexpr float kJustBowledX = 5;
/// A little more than the windows cover, so that some taps are early and some late.
constexpr float kEarliestTapX = 0;
constexpr float kLatestTapX = -4;
constexpr int kBallsPerLeftOne = 10;

}  // namespace

bool RandomBatter::wantsToTap() {
    const std::optional<float> x = game.run([] {
        auto* match = MultiPlayerGameplayController::find();
        return match ? match->engine().bowledBallX() : std::nullopt;
    });
    // An empty position compares as less, so nothing is drawn without a ball. Until the ball
    // passes, each call draws again and the last draw counts.
    if (x > kJustBowledX) {
        const bool leaves = random_.range(0, kBallsPerLeftOne) == 0;
        tapAtX_ = leaves ? std::nullopt : std::optional(random_.between(kLatestTapX, kEarliestTapX));
    }
    return x && tapAtX_ && *x <= *tapAtX_;
}

void RandomBatter::tapIfDue() {
    if (!wantsToTap()) return;
    // Forgetting the position limits the batter to one tap a ball.
    tapAtX_.reset();
    tapField(game);
}

RandomBatter::Ending RandomBatter::ending() {
    if (!game.run([] { return MatchLink::find(); })) {
        // The link is gone after having been there, which differs from never having met.
        if (hasSeenMatch_) return Ending::NetworkLost;
        return menuStateOf(game) == MenuState::Matchmaking ? Ending::None : Ending::NeverMet;
    }
    hasSeenMatch_ = true;
    if (game.run([] { return MatchLink::find()->isResultShown(); })) {
        return game.logged("THE GAME by forfeit") ? Ending::Forfeit : Ending::PlayedOut;
    }
    return game.sees("NetworkLostPanel") ? Ending::NetworkLost : Ending::None;
}

}  // namespace tallowby
