#include "backend/replies/welcome_sync.h"

#include "backend/cloud_storage.h"
#include "backend/http_request_handler.h"
#include "backend/replies/account_merge.h"
#include "backend/replies/profile_attributes.h"
#include "backend/replies/reply.h"
#include "backend/replies/server_configuration.h"
#include "backend/replies/whole_copy.h"
#include "backend/requests/account_version.h"
#include "backend/standing_updates.h"
#include "backend/vexmoor_constants.h"
#include "contracts/analytics.h"
#include "contracts/request_entry.h"
#include "frame/offline_mode.h"
#include "platform/log.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/local_wipe.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using namespace VexmoorConstants;

JsonReader configurationOf(const Reply& reply) {
    return reply.data()["Config"]["Data"];
}

/// The energy stays this device's own.
void adoptServerProfile(const JsonReader& profile) {
    dropStandingFor(Adoption::HigherProfile);
    PlayerProfileManager& own = PlayerProfileManager::instance();
    adoptBalances(profile);
    own.setPlayerImageValue(profile[ATTRIBUTE_PLAYER_IMAGE_VALUE].integer());
    own.SetPlayerImage();
    adoptXp(profile);
    adoptCareer(profile);
    adoptFlags(profile);
    own.adoptPlayerName(profile[ATTRIBUTE_PLAYERNAME].text());
    adoptIds(profile);
    adoptFreeCoinsClock(profile, "false");
}

/// The backend holds an account at version 0 only when it has lost it, or never heard of it.
constexpr int kVersionUnknown = 0;

void welcomeBack(const Reply& reply, const JsonReader& profile, int storageVersion) {
    const std::optional<int> version = versionIn(reply.root);
    if (version && *version > heldVersion()) return takeBackendsCopy(profile, *version, storageVersion);
    if (version && (*version < acknowledgedVersion() || *version == kVersionUnknown)) {
        logWarning("The backend has lost changes of this account, so this device sends it everything again");
        sendWholeCopy();
        forgetAcknowledged(*version);
    }

    if (decodedAt(profile, ATTRIBUTE_XPLEVEL) > EconomyManager::instance().level())
        adoptServerProfile(profile);
    restartFreeCoinsClock();
    // This device holds every change that the backend has: the bats go from here, never back.
    syncCatalogue(storageVersion, !version);
}

/// The new profile's wallet is the server's, so nothing that this device sent before stands.
void welcomeNewPlayer(const Reply& reply, const JsonReader& profile, const JsonReader& config) {
    dropStandingFor(Adoption::NewPlayer);
    holdBackendsVersion(versionIn(reply.root).value_or(0));
    const auto coded = [&config](std::string_view key) { return CodedNumber(countAt(config, key)).text(); };
    EconomyManager& wallet = EconomyManager::instance();
    wallet.setMasterCoins(coded(ATTRIBUTE_COINS));
    wallet.setMasterDiamonds(coded(ATTRIBUTE_DIAMONDS));
    wallet.setMaxEnergy(coded(ATTRIBUTE_MAX_ENERGY));
    wallet.setMasterEnergy(wallet.MaxEnergy());
    logDebug("Server Master Energy Fresh User {}", wallet.energy());

    applyStartingBats(config);
    PlayerProfileManager::instance().setPlayerUser_Id(profile[ATTRIBUTE_USERID].integer());
    addHttpRequest(HTTP_STATE::STORE_DATA_API);

    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, wallet.coins(),
                                               CurrencyPlacement::game_login, CurrencySource::Others);
    FirebaseEventManager::LogEventEarnDiamondCurrency(CurrencyType::gems, wallet.diamonds(),
                                                      CurrencyPlacement::game_login, CurrencySource::Others);
    restartFreeCoinsClock();
}

}  // namespace

bool syncWithWelcome(const Reply& reply) {
    const Reply answer(reply.data()["Profile"]);
    if (answer.result == "Error" && answer.code() == refusal::kProfileDeleted) {
        logWarning("The backend has no profile for this player any more, so the device starts afresh");
        wipeLocalDataAndRestart();
        return true;
    }
    if (!answer.accepted()) return false;

    const JsonReader profile = answer.data();
    // A device that is taking the account over sends its takeover rather than giving the account up.
    const bool takingOver = stands(HTTP_STATE::UPDATE_PROFILE_UUID);
    if (!isOnThisDevice(profile) && profile[ATTRIBUTE_DEVICE_CHANGE].flag() && !takingOver) {
        yieldToOtherDevice();
        return true;
    }

    // The welcome that the standing updates ask for only checks that the account is still this
    // device's before they go out again.
    StandingUpdates& standing = HttpRequestHandler::instance().requestList.standing;
    if (standing.checkingAccount()) {
        standing.welcomeThrough();
        return true;
    }

    const int storageVersion = reply.root["GlobalVersion"].integer();
    if (PlayerProfileManager::instance().isUserPresent()) {
        welcomeBack(reply, profile, storageVersion);
    } else {
        welcomeNewPlayer(reply, profile, configurationOf(reply));
    }
    applyServerConfiguration(configurationOf(reply), profile);
    standing.welcomeThrough();
    return true;
}

void reportFailedWelcome() {
    StandingUpdates& standing = HttpRequestHandler::instance().requestList.standing;
    standing.welcomeFailed();
    // The welcome is asked again on its pace; the player has been told, or has had his welcome.
    if (standing.asksQuietly()) return;
    if (auto* offline = OffineScenarioSystem::find()) offline->ActiveNoIternetPopup();
}

void reportUnreadableWelcome() {
    // From there on the game counts itself welcomed, and the ads end the loading panel.
    if (!AllAdsController::instance().isWELCOMEApiCall) reportFailedWelcome();
}

}  // namespace tallowby
