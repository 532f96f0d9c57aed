#include "menu/start/menu_start.h"

#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "menu/shell/navigation.h"
#include "menu/start/pending_rewards.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {

void MenuStart::onStart() {
    if (!AllAdsController::instance().isWELCOMEApiCall) addHttpRequest(HTTP_STATE::WELCOME_API);
    AudioManager::instance().Play_MainMenuMusic();
    AudioManager::instance().Stop_InGameMusic();

    if (std::exchange(EconomyManager::instance().isLoading, true)) {
        menu_.navigation().open(MenuPanel::Main, MenuState::Main);
    } else {
        menu_.navigation().open(MenuPanel::Loading, MenuState::Loading);
    }

    settlePendingRewards();
    menu_.rewardsSettled.raise();
    refundRematchCharge();
}

}  // namespace tallowby
