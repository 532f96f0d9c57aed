/*
 * Keeps the top bar's energy count and countdown current and opens the refill popup. Wallet events
 * redraw the count, while the countdown is written every frame. The menu request and a tap on the
 * energy bar share one handler, which may refuse, go home first or simply open the popup.
 */
#include "menu/popups/menu_energy.h"

#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "menu/shell/top_bar.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/wallet/economy_manager.h"
#include "services/energy/energy_popup.h"

namespace tallowby {
namespace {

EconomyManager& wallet() {
    return EconomyManager::instance();
}

}  // namespace

MenuEnergy::MenuEnergy(Node& root, GameManager& menu)
    : MenuComponent(root, menu),
      energyFillPopup(menu.stage().layer(MenuLayer::EnergyPopup).attach<EnergyPopup>(EnergyPopupKind::Menu)) {
    listen(menuRequests().Button_OpenEnergyFillPopup, [this] { Button_OpenEnergyFillPopup(); });
    listen(menu.topBar().view().upperEnergyPanelObject.clicked, [this] { Button_OpenEnergyFillPopup(); });
    // Each event carries one half of the figure and its handler reads the other from the wallet:
    // an energy event of 3 with a maximum of 5 shows "3/5".
    listen(wallet().energyChangeEvent, [this](int energy) { OnAmountChanged(energy); });
    listen(wallet().maxEnergyChangeEvent, [this](int maxenergy) { OnMaxEnergyChanged(maxenergy); });
    listen(menu.navigation().makingWay, [this] {
        if (energyFillPopup.isOpen()) energyFillPopup.close();
    });
    menu.backKey().serve(MenuOverlay::Energy, energyFillPopup.popup(), [this] { energyFillPopup.hide(); });
}

void MenuEnergy::onStart() {
    // Fills the bar without waiting for a first change event.
    OnAmountChanged(wallet().energy());
}

void MenuEnergy::onFrame() {
    // Asking for the text is what credits due energy, so it is asked on every panel.
    menu_.topBar().view().energyTimeLeftText.setText(
        TimerRewardsEngine::instance().getCurrentTimeText(TimerRewardsEngine::ENERGY));
}

void MenuEnergy::OnAmountChanged(int energy) {
    menu_.topBar().view().showEnergy(energy, wallet().maxEnergy());
}

void MenuEnergy::OnMaxEnergyChanged(int maxenergy) {
    menu_.topBar().view().showEnergy(wallet().energy(), maxenergy);
}

void MenuEnergy::Button_OpenEnergyFillPopup() {
    playClick();
    if (!requireNetwork() || menu_.navigation().isOn(MenuPanel::Matchmaking)) return;
    // Either page is left for the main menu first, so that the popup opens over that.
    if (menu_.gameState() == MenuState::Leaderboard || menu_.gameState() == MenuState::Profile) {
        menu_.navigation().GotoMainMenu();
    }
    energyFillPopup.open();
}

}  // namespace tallowby
