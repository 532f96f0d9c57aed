/*
 * Puts the main menu together by attaching one component for each job to the root node. Each
 * component is handed this object and finds the others through its accessors, so the order of
 * attachment matters: those kept as members come first, in the order the header declares them, and
 * the rest follow in the constructor's body.
 */
#include "menu/game_manager.h"

#include "backend/leaderboard/leader_board_manager.h"
#include "contracts/match_setup.h"
#include "engine/app.h"
#include "frame/settings/settings_panels.h"
#include "menu/dev/debug_buttons.h"
#include "menu/first_run/ftue_manager.h"
#include "menu/home/coin_offers.h"
#include "menu/home/main_panel.h"
#include "menu/home/menu_collection.h"
#include "menu/home/offline_look.h"
#include "menu/launch/mode_launch.h"
#include "menu/launch/practice_setup.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/matchmaking/matchmaking.h"
#include "menu/matchmaking/menu_lobbies.h"
#include "menu/popups/menu_energy.h"
#include "menu/popups/menu_notices.h"
#include "menu/popups/quit_prompt.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "menu/shell/player_panels.h"
#include "menu/shell/top_bar.h"
#include "menu/start/loading_gate.h"
#include "menu/start/menu_start.h"

namespace tallowby {
namespace {

constexpr int kMenuFrameRate = 60;

}  // namespace

GameManager::GameManager(Node& root)
    : Behaviour(root),
      stage_(root),
      backKey_(add<BackKey>()),
      navigation_(add<MenuNavigation>()),
      topBar_(add<TopBar>()),
      mainPanel_(add<MainPanel>()),
      practiceSetup_(add<PracticeSetup>()),
      preGame_(add<PreGamePanel>()),
      launch_(add<ModeLaunch>()) {
    app().keepScreenAwake();
    app().setTargetFrameRate(kMenuFrameRate);
    // The setup outlives a single menu, so it is put back to its defaults on each visit.
    matchSetup() = {};

    // The leaderboard and settings pages do not steer the menu themselves; their back buttons are
    // tied to the navigation here.
    auto& leaderboard = stage_.panel(MenuPanel::Leaderboard).attach<LeaderBoardManager>();
    listen(leaderboard.backButton().clicked, [this] { navigation_.GotoMainMenu(); });
    ScreenFrame& settingsPage = addMenuSettings(stage_.panel(MenuPanel::Settings));
    listen(settingsPage.backButton().clicked, [this] { navigation_.CloseSettingPanel(); });

    // Components that no other needs to reach.
    add<CoinOffers>();
    add<MenuEnergy>();
    add<MenuNotices>();
    add<PlayerPanels>();
    add<MenuCollection>();
    add<MenuLobbies>();
    add<Matchmaking>();
    add<QuitPrompt>();
    add<LoadingGate>();
    add<FTUEManager>();
    if (app().isDev()) add<DebugButtons>();
    registerOfflineLists(*this);
    // Attached last, so that every other component exists by the time its constructor runs.
    add<MenuStart>();
}

}  // namespace tallowby
