#include "support/match_steps.h"

#include "contracts/scenes.h"

namespace tallowby {
namespace {

constexpr double kEaseInSeconds = 0.7;

}  // namespace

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
    game.waitFor("Button_BackTOLobby");
}

void startMatch(HeadlessGame& first, HeadlessGame& second, int lobby) {
    // The server lets whoever has waited longer bat first.
    startSearch(first, lobby);
    startSearch(second, lobby);
    first.waitForScene(scene::kMultiplayer);
    second.waitForScene(scene::kMultiplayer);
}

}  // namespace tallowby
