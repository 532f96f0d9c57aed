/*
 * Writes an energy count and a countdown for as long as they are shown. The count changes on
 * wallet events, while the countdown is asked for again on each frame.
 */
#include "player/displays/energy_update_game_over.h"

#include "player/clocks/timer_rewards_engine.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

EnergyUpdateGameOver::EnergyUpdateGameOver(Node& node, Text* currentEnergyPlayerDetailsText,
                                           Text& energyTimeLeftText)
    : Behaviour(node),
      currentEnergyPlayerDetailsText_(currentEnergyPlayerDetailsText),
      energyTimeLeftText_(energyTimeLeftText) {
    listenWhileShown(EconomyManager::instance().energyChangeEvent, [this](int) { ApplesChanged(); });
    listenWhileShown(EconomyManager::instance().maxEnergyChangeEvent, [this](int) { ApplesChanged(); });
}

void EnergyUpdateGameOver::onShow() {
    // Events are heard only while this is shown, so a change made in the meantime is picked up
    // here.
    ApplesChanged();
}

void EnergyUpdateGameOver::onFrame() {
    energyTimeLeftText_.setText(
        TimerRewardsEngine::instance().getCurrentTimeText(TimerRewardsEngine::ENERGY));
}

void EnergyUpdateGameOver::ApplesChanged() {
    if (!currentEnergyPlayerDetailsText_) return;
    // Both figures are read from the wallet, whichever of the two events came, so the number an
    // event carries is not needed.
    const EconomyManager& wallet = EconomyManager::instance();
    currentEnergyPlayerDetailsText_->setText(std::to_string(wallet.energy()) + '/' +
                                             std::to_string(wallet.maxEnergy()));
}

}  // namespace tallowby
