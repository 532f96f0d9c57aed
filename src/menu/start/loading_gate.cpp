/*
 * Moves the menu from the loading panel to the main panel and, a second later, checks whether to
 * offer a soft update. Three menu requests drive it: one opens the loading panel, one closes it at
 * once, and one closes it after a delay if it is still up by then. Both the closing and the offer
 * first ask clearTheWay(), which can refuse.
 */
#include "menu/start/loading_gate.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/shell/navigation.h"
#include "menu/start/loading_view.h"
#include "player/config/json_data_handler.h"

namespace tallowby {
namespace {

constexpr double kCloseDelaySeconds = 1;
constexpr double kUpdateCheckDelaySeconds = 1;

}  // namespace

LoadingGate::LoadingGate(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    addLoadingScreen(menu.stage().panel(MenuPanel::Loading));
    listen(menuRequests().Active_LoadingPanel, [this] { Active_LoadingPanel(); });
    listen(menuRequests().DeActive_LoadingPanel, [this] { DeActive_LoadingPanel(); });
    listen(menuRequests().Close_LoadingBar, [this] { Close_LoadingBar(); });
}

void LoadingGate::Active_LoadingPanel() {
    menu_.navigation().open(MenuPanel::Loading, MenuState::Loading);
}

void LoadingGate::DeActive_LoadingPanel() {
    after(kCloseDelaySeconds, [this] {
        // After an offline start the first ad can load when the player is long past the gate.
        menu_.gameState() == MenuState::Loading ? Close_LoadingBar() : scheduleUpdateCheck();
    });
}

void LoadingGate::Close_LoadingBar() {
    // A refusal skips just the move to the main panel: the check is still scheduled, and asks
    // clearTheWay() again when it runs.
    if (clearTheWay()) menu_.navigation().open(MenuPanel::Main, MenuState::Main);
    scheduleUpdateCheck();
}

bool LoadingGate::clearTheWay() {
    const MenuState state = menu_.gameState();
    const bool launching = state == MenuState::PreGame && menu_.stage().AdLoadingpanel().isActive();
    const bool guided = state == MenuState::PracticeSetup && prefs().getInt(pref::kFtueFinish) == 0;
    if (launching || guided || state == MenuState::Matchmaking) return false;
    if (menu_.preGame().panel().isActive()) menu_.preGame().Button_CloseGamePlayPowerUpPanel();
    return true;
}

void LoadingGate::scheduleUpdateCheck() {
    after(kUpdateCheckDelaySeconds, [this] { CheckForUpdate(); });
}

void LoadingGate::CheckForUpdate() {
    if (prefs().getInt(pref::kFirstLogin) == 0 || prefs().getInt(pref::kFtueFinish) == 0) return;
    JsonDataHandler& config = JsonDataHandler::instance();
    // clearTheWay() stands last because it may close the pre-game panel, which must not happen
    // when there is no update to offer.
    if (!config.isOutdated() || config.GetUpdateData().softUpdate != 1 || !clearTheWay()) return;
    // Cleared before the panel opens, so a later check reads 0 and stays quiet unless the config
    // sets 1 again.
    config.GetUpdateData().softUpdate = 0;
    menu_.navigation().ActivePanel(MenuPanel::SoftUpdate);
}

}  // namespace tallowby
