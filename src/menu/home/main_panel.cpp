/*
 * Keeps the main panel up to date with the navigation, and passes presses of the challenge,
 * multiplayer and bats buttons to ModeLaunch. The shine on the mode buttons runs only while this
 * panel is the current one.
 */
#include "menu/home/main_panel.h"

#include "engine/app.h"
#include "frame/offline_mode.h"
#include "menu/launch/mode_launch.h"
#include "menu/shell/navigation.h"
#include "player/look/set_jersey_color.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

constexpr double kFirstShineSeconds = 0.1;
constexpr double kShineEverySeconds = 2;

}  // namespace

MainPanel::MainPanel(Node& root, GameManager& menu)
    : MenuComponent(root, menu), view_(menu.stage().panel(MenuPanel::Main)) {
    view_.versionText.setText("Version " + settings().text("appVersion"));
    view_.batsman.attach<SetJerseyColor>(view_.batsman);
    listen(menu.navigation().panelChanged, [this](MenuPanel panel) { follow(panel); });
    listen(view_.challengeButton.clicked, [this] { menu_.launch().Button_Challenge(); });
    listen(view_.multiplayerButton.clicked, [this] { menu_.launch().Button_Multiplayer(); });
    listen(view_.batsButton.clicked, [this] { menu_.launch().OpenBatSystem(); });
}

void MainPanel::follow(MenuPanel panel) {
    // Cancelled before the test, so leaving the panel stops the shine and entering it twice never
    // leaves two timers running.
    shining_.cancel();
    if (panel != MenuPanel::Main) return;
    view_.characterCamera.show();
    // Read again on each entry, so a bat chosen on another panel is in the batsman's hands on
    // return.
    view_.batsman.setBat(PlayerProfileManager::instance().SelectedBatIdValue());
    view_.slotPanel.setActive(OffineScenarioSystem::instance().isInternetAvailable);
    shining_ = every(kFirstShineSeconds, kShineEverySeconds, [this] { ShineImage(); });
}

void MainPanel::ShineImage() {
    app().decorRandom().pick(view_.shineImageOnButton)->show();
}

}  // namespace tallowby
