/*
 * Puts the selected bat on the pre-game panel and makes Play cost energy. A press pays first, then
 * sends the energy flying to the button, and Button_Play_Challenge is raised when it lands. Hiding
 * the panel cancels the flight.
 */
#include "collection/screen/assign_bat_data_in_add_power_panel.h"

#include "collection/bats/catalogue.h"
#include "contracts/menu.h"
#include "frame/audio_manager.h"
#include "player/clocks/reward_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr double kFlightSeconds = 0.8;

}  // namespace

AssignBatDataInAddPowerPanel::AssignBatDataInAddPowerPanel(Node& batArea, Button& playButton,
                                                           Node& energySource)
    : Behaviour(batArea), view_(batArea, playButton), energySource_(energySource) {
    listen(playButton.clicked, [this] { TranslateEnergy(); });
}

void AssignBatDataInAddPowerPanel::onShow() {
    // With no selected bat the view is left as it was.
    if (const Bat* bat = BatNGlovesUpgradeManager::instance().selectedBat()) view_.present(*bat);
}

void AssignBatDataInAddPowerPanel::TranslateEnergy() {
    // Testing and paying are one call. If it fails, the refill popup is requested and no flight
    // starts.
    if (!EconomyManager::instance().ReduceEnergy(RewardManager::SUPPLIES_REWARD)) {
        return menuRequests().Button_OpenEnergyFillPopup.raise();
    }
    // A second press during the flight would pay again.
    view_.playButton.setInteractable(false);
    AudioManager::instance().Play_EnergyFillSound();
    flight_ = view_.flyEnergy(energySource_, kFlightSeconds, [this] { Button_Play_Challenge.raise(); });
}

void AssignBatDataInAddPowerPanel::StopTranslateEnergy() {
    flight_.cancel();
    view_.energyObj.hide();
}

}  // namespace tallowby
