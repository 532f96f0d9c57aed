/*
 * Drives two games through a multiplayer match by taps, waits and what their screens show. The
 * lobby steps build on each other up to startMatch; awaitMatch then sorts the games into batting
 * order, and playOut bats for both until neither has a match running. State is read inside
 * HeadlessGame::run, so that the singletons are looked up for the game in question.
 */
#include "support/match_steps.h"

#include "contracts/scenes.h"
#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr double kEaseInSeconds = 0.7;

void require(bool reached, const std::string& what) {
    if (!reached) throw std::runtime_error("waited in vain for " + what);
}

// A game without a match link counts as over too, so playOut does not wait for one that has
// already left.
bool isOver(HeadlessGame& game) {
    return game.run([] { return !MatchLink::find() || MatchLink::find()->isOver(); });
}

// The order matters: the controller is dereferenced only once the match is known to be running and
// the catching hand is on screen. A missing ball position reads as 0 and so fails the test for
// more than 5.
bool isOwnBallComing(HeadlessGame& game) {
    return !isOver(game) && game.sees("playerCatchingHand") && game.run([] {
        const BattingEngine& engine = MultiPlayerGameplayController::find()->engine();
        return engine.isBallInPlay() && engine.bowledBallX().value_or(0) > 5;
    });
}

}  // namespace

Purse purseOf(HeadlessGame& game) {
    return game.run([] {
        return Purse{EconomyManager::instance().coins(), EconomyManager::instance().energy()};
    });
}

void enterLobby(HeadlessGame& game, int lobby) {
    if (menuStateOf(game) != MenuState::Lobbies) game.tap("Button_Multiplayer");
    game.wait(kEaseInSeconds);
    game.tap("TranslateEnergy:" + std::to_string(lobby));
    game.waitFor("Button_Play_MultiPlayer");
    game.wait(kEaseInSeconds);
}

void startSearch(HeadlessGame& game, int lobby) {
    enterLobby(game, lobby);
    game.tap("Button_Play_MultiPlayer");
    waitPastOffers(game, "Button_BackTOLobby");
}

void startMatch(HeadlessGame& first, HeadlessGame& second, int lobby) {
    // The server lets whoever has waited longer bat first.
    startSearch(first, lobby);
    startSearch(second, lobby);
    first.waitForScene(scene::kMultiplayer);
    second.waitForScene(scene::kMultiplayer);
}

// The order of the arguments does not matter: the text on the first game's screen alone decides
// who leads the Duel.
Duel awaitMatch(HeadlessGame& one, HeadlessGame& other) {
    one.waitFor("whosTurnFirstText");
    other.waitFor("whosTurnFirstText");
    return one.text("whosTurnFirstText") == "You are starting first!" ? Duel{one, other} : Duel{other, one};
}

std::string playBall(HeadlessGame& batter, HitType window) {
    return window == HitType::Zero ? leaveBall(batter) : batBall(batter, window);
}

void playOut(Duel duel, HitType firstPlays, HitType secondPlays) {
    const auto bothOver = [&] { return isOver(duel.first) && isOver(duel.second); };
    const auto somethingToDo = [&] {
        return bothOver() || isOwnBallComing(duel.first) || isOwnBallComing(duel.second);
    };
    for (;;) {
        // Waiting on one game serves both, as they share one simulated clock. A wait that fails
        // throws, which keeps a stuck match from looping forever.
        require(duel.first.waitUntil(somethingToDo), "the next ball of the match");
        if (bothOver()) return;
        isOwnBallComing(duel.first) ? playBall(duel.first, firstPlays) : playBall(duel.second, secondPlays);
    }
}

std::string resultShownOn(HeadlessGame& game) {
    for (const std::string result : {"win", "draw", "lose"}) {
        if (game.sees(result + "TextHeading")) return result;
    }
    return {};
}

void expectScoresAgree(Duel duel) {
    EXPECT_EQ(duel.first.text("playerFinalScoreText"), duel.second.text("opponentFinalScoreText"));
    EXPECT_EQ(duel.first.text("opponentFinalScoreText"), duel.second.text("playerFinalScoreText"));
}

}  // namespace tallowby
