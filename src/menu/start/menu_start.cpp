#include "menu/start/menu_start.h"

#include "backend/http_request_handler.h"
#include "backend/rooms/room_contracts.h"
#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "frame/offline_mode.h"
#include "menu/shell/navigation.h"
#include "menu/start/pending_rewards.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/match_settlement.h"
#include "multiplayer/match/rematch_charge.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

/// Longer than a request may take and the ads are waited for, together.
constexpr double kLongestLoadingSeconds = 22;

}  // namespace

void MenuStart::onStart() {
    // Until a welcome has been applied, whatever broke off the last one; the pace asks too.
    if (!HttpRequestHandler::instance().requestList.standing.welcomed())
        addHttpRequest(HTTP_STATE::WELCOME_API);
    AudioManager::instance().Play_MainMenuMusic();
    AudioManager::instance().Stop_InGameMusic();

    if (std::exchange(EconomyManager::instance().isLoading, true)) {
        menu_.navigation().open(MenuPanel::Main, MenuState::Main);
    } else {
        menu_.navigation().open(MenuPanel::Loading, MenuState::Loading);
        after(kLongestLoadingSeconds, [this] { offerAWayOut(); });
    }

    settlePendingRewards();
    // An agreed rematch's charge goes on into its match, which commits it; after a kill on the way
    // there, the next start gives it back.
    const MainSocketConnection* client = MainSocketConnection::find();
    const bool entersRematch = client && client->isRematch;
    menu_.rewardsSettled.raise();
    if (!entersRematch) refundCharge();
    settleMatchOnRecord();
}

void MenuStart::settleMatchOnRecord() {
    if (!isMatchOnRecord() || !PlayerProfileManager::instance().isUserPresent()) return;
    // The settlement itself hears the verdict; what it books is handed over here, on the menu.
    listen(matchSettled(), [](const Settlement&) { settlePendingRewards(); });
    askForVerdict();
}

void MenuStart::offerAWayOut() {
    // A welcome that fails, is refused or cannot be read opens the popup at once; one that could not
    // even be sent hears nothing back.
    if (menu_.gameState() == MenuState::Loading && !AllAdsController::instance().isAdLoadedFirst) {
        OffineScenarioSystem::instance().ActiveNoIternetPopup();
    }
}

}  // namespace tallowby
