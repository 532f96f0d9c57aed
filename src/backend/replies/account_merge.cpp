/*
 * Settles what happens when a social id already belongs to another profile, as a chain in which
 * each reply queues the next request. A refused update fetches the found profile, and the levels
 * decide. Either that profile is deleted and the social id is claimed again, or it is adopted
 * here, this device is registered as its holder and a whole copy is sent back. The device that
 * loses an account reports the change, logs out and wipes itself.
 */
#include "backend/replies/account_merge.h"

#include <algorithm>
#include <cmath>

#include "backend/cloud_storage.h"
#include "backend/http_request_handler.h"
#include "backend/replies/profile_attributes.h"
#include "backend/replies/reply.h"
#include "backend/replies/whole_copy.h"
#include "backend/requests/account_version.h"
#include "backend/standing_updates.h"
#include "backend/vexmoor_constants.h"
#include "collection/bags/bag_slot_manager.h"
#include "contracts/menu.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/local_wipe.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using namespace VexmoorConstants;

// Text that does not parse throws, so a bad date cannot pass for some default time in the energy
// or video reward clocks.
DateTime dateAt(const JsonReader& profile, std::string_view key) {
    const auto date = DateTime::parse(profile[key].text());
    if (!date) throw std::runtime_error(fmt::format("\"{}\" is not a date and time", key));
    return *date;
}

void reportDeviceChange() {
    HttpRequestHandler::instance().isDeviceChange = true;
    addHttpRequest(UPDATE_PROFILE_DEVICE_CHANGE);
}

void adoptPlayer(const JsonReader& profile) {
    PlayerProfileManager& own = PlayerProfileManager::instance();
    own.adoptPlayerName(profile[ATTRIBUTE_PLAYERNAME].text());
    adoptBalances(profile);
    adoptXp(profile);
    adoptCareer(profile);
    own.setPlayerImageValue(profile[ATTRIBUTE_PLAYER_IMAGE_VALUE].integer());
    own.SetPlayerImage();
    disownCatalogue();
    adoptIds(profile);
    adoptFlags(profile);
}

void adoptAdState(const JsonReader& profile) {
    AllAdsController& ads = AllAdsController::instance();
    ads.coin.startTime = dateAt(profile, ATTRIBUTE_COIN_VIDEO_REWARD_TIME);
    ads.coin.adCounter = profile[ATTRIBUTE_COIN_VIDEO_REWARD_COUNT].integer();
    adoptGameCount(profile, "HttpRequest GET_PROFILE_API : New User Total Match Played Count : ");
    adoptCountryCode(profile);
    // Reads back what adoptCountryCode has just stored, so that call has to come first; so does
    // trackStoredCountry's read below.
    const std::string code = prefs().getString(pref::kReportedCountryCode);
    if (profile.has(ATTRIBUTE_COUNTRY_CODE)) {
        logDebug("HttpRequest GET_PROFILE_API : User Country Code : {}", code);
    }
    logDebug("########################### {}", code);
    trackStoredCountry();
    ads.ImplementServerValue();
}

void adoptBags(const JsonReader& profile) {
    const std::string slots = profile[ATTRIBUTE_SLOT_BAG_DATA].text();
    // Empty slot data leaves this device's bag slots as they are.
    if (!slots.empty()) BagSlotManager::instance().AssignSlotDataFromServer(slots);
}

// Works out the energy that has refilled since the profile was stored. The capacity comes from the
// wallet, so adoptPlayer, which takes over the profile's maximum, has to run before this.
void adoptEnergy(const JsonReader& profile) {
    EconomyManager& wallet = EconomyManager::instance();
    const double secondsAway = serverCorrectedNow().secondsSince(dateAt(profile, ATTRIBUTE_TIME_OF_ENERGY));
    const int stored = decodedAt(profile, ATTRIBUTE_CURRENT_ENERGY);
    const int energy = caughtUpEnergy(stored, wallet.maxEnergy(), secondsAway,
                                      RewardManager::instance().SupplieTimeInMinute());
    logDebug("Energy {} became {} in {} s away", stored, energy, secondsAway);
    wallet.setMasterEnergy(CodedNumber(energy).text());
    prefs().setInt(TimerRewardsEngine::kServerEnergyStore, 1);
}

/// The found account's copy of everything replaces this device's, so nothing of it stands.
void adoptFoundProfile(const JsonReader& profile, int accountVersion) {
    dropStandingFor(Adoption::FoundAccount);
    holdBackendsVersion(accountVersion);
    const bool movesHere = !isOnThisDevice(profile);
    // From here on, what this device changes waits for the backend to register it as the holder.
    if (movesHere) raiseStanding(UPDATE_PROFILE_UUID);
    logDebug("{} {}", profile[ATTRIBUTE_UNIQUE_ID].text(), platform().device().facts().uniqueId);
    prefs().setInt(pref::kFtueFinish, profile[ATTRIBUTE_ISFTUECOMPLETE].integer());
    menuRequests().CheckFTUEComplete.raise();

    adoptPlayer(profile);
    adoptAdState(profile);
    adoptBags(profile);
    adoptFreeCoinsClock(profile, "");
    adoptEnergy(profile);
    PlayerProfileManager::instance().SetXPLevel();

    // The account's stored data is asked for ahead of the registration below, whose reply makes
    // finishTakeover send a whole copy from here.
    addHttpRequest(FETCH_DATA_API);
    // A profile that already names this device needs no registration and no report, and so
    // finishTakeover does not follow for it.
    if (movesHere) {
        addHttpRequest(UPDATE_PROFILE_UUID);
        reportDeviceChange();
    }
    if (prefs().getInt(pref::kFirstLogin) == 0) menuRequests().showAdoptedProfile.raise();
}

}  // namespace

void finishProfileUpdate(const Reply& reply) {
    if (reply.accepted()) {
        // The social id is settled or the edit is stored, so the overlay can go. When the id is
        // taken it stays up here, because the merge is still to come.
        menuRequests().AdLoadingpanel.raise(false);
        return restartFreeCoinsClock();
    }
    const int code = reply.code();
    if (code != refusal::kSocialIdTaken) {
        // Only a merge names another account; any other refusal is about the update itself.
        logError("The backend refused the profile update with code {}: {}", code, reply.reason());
        if (const auto found = reply.root.find("User Id Found")) {
            HttpRequestHandler::instance().requestList.FoundUserid = found->integer();
        }
        // Nothing else would take down the overlay that waits for this reply.
        return menuRequests().AdLoadingpanel.raise(false);
    }
    // Unlike above, the id is required here: if it is missing the read throws, and no profile is
    // requested. It is stored before the request that needs the found account is queued.
    HttpRequestHandler::instance().requestList.FoundUserid = reply.root["User Id Found"].integer();
    logDebug("{} ****************** ", code);
    logDebug("enter the log found Exiting user ");
    addHttpRequest(GET_PROFILE_API);
}

void mergeWithFoundProfile(const Reply& reply) {
    const JsonReader profile = reply.data();
    // A tie goes to the found profile: at level 7 here, a found level 6 is deleted, while 7 or 8
    // is adopted. A missing or negative level throws before either happens.
    if (decodedAt(profile, ATTRIBUTE_XPLEVEL) < EconomyManager::instance().level()) {
        addHttpRequest(DELETE_PROFILE_API);
    } else {
        adoptFoundProfile(profile, versionIn(reply.root).value_or(0));
    }
    logDebug("*********** GET_PROFILE_API  SetStatus");
    restartFreeCoinsClock();
}

// Sends the update again that was refused at the start of the merge; its reply goes to
// finishProfileUpdate once more.
void claimFreedSocialId() {
    logDebug("DELETE_PROFILE_API");
    addHttpRequest(UPDATE_PROFILE_FBID);
}

void finishTakeover() {
    // The device that held the account may have written into it since its copy was read here.
    sendWholeCopy();
}

void yieldToOtherDevice() {
    // Every request of the old player's that is still in flight is refused in the same way.
    if (!PlayerProfileManager::instance().isUserPresent()) return;
    // The report and the logout come before the wipe, since they concern the account that it
    // removes. If the report is itself refused because the account is held elsewhere,
    // dispatchReply does not call this again.
    reportDeviceChange();
    FacebookLoginScript::instance().CallFBLogout();
    wipeLocalDataAndRestart();
}

int caughtUpEnergy(int stored, int capacity, double secondsAway, int refillMinutes) {
    // With 1000 s away and 5 minutes a refill, 3.33 rounds down to 3, so a stored 1 becomes 4. A
    // stored time that lies ahead of now would give a negative count, which becomes 0.
    const double refills = std::max(0.0, std::floor(secondsAway / 60 / refillMinutes));
    // The cap is applied while the sum is still a double, so a very long absence cannot overflow
    // the int. A stored value above the capacity comes down to it.
    return static_cast<int>(std::min<double>(stored + refills, capacity));
}

}  // namespace tallowby
