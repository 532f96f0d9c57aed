/*
 * Pairs each scene's name with a builder that attaches behaviours to the scene's root node.
 * startGame registers the pairs and loads the splash; after that, a scene is put together by its
 * builder.
 */
#include "app/scenes.h"

#include "app/managers.h"
#include "batting/challenge/challenge_game_play_controller.h"
#include "batting/practice/play_off_gameplay_controller.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/offline_mode.h"
#include "frame/splash.h"
#include "frame/toast.h"
#include "menu/game_manager.h"
#include "multiplayer/match/multi_player_gameplay_controller.h"

namespace tallowby {
namespace {

void buildSplash(Node& root) {
    root.attach<CheckRatioOnSplash>();
    root.attach<SplashLoader>();
}

void buildMainMenu(Node& root) {
    // The managers must exist before GameManager is attached. No other builder makes them, so a
    // scene that relies on one has to be entered after the menu.
    createManagers();
    root.attach<ToastMessageHandler>();
    root.attach<OffineScenarioSystem>();
    root.attach<GameManager>();
}

void buildChallenge(Node& root) {
    // The toast handler goes on before the controller, so it is already there when the controller
    // is constructed.
    root.attach<ToastMessageHandler>();
    root.attach<ChallengeGamePlayController>();
}

void buildPractice(Node& root) {
    root.attach<ToastMessageHandler>();
    root.attach<PlayOffGameplayController>();
}

void buildMultiplayer(Node& root) {
    root.attach<ToastMessageHandler>();
    root.attach<MultiPlayerGameplayController>();
}

}  // namespace

void startGame(App& app) {
    SceneTree& scenes = app.scenes();
    scenes.define(scene::kSplash, buildSplash);
    scenes.define(scene::kMainMenu, buildMainMenu);
    scenes.define(scene::kChallenge, buildChallenge);
    scenes.define(scene::kPractice, buildPractice);
    scenes.define(scene::kMultiplayer, buildMultiplayer);
    // Loading comes last, so that the scenes that follow the splash are already defined.
    scenes.load(scene::kSplash);
}

}  // namespace tallowby
