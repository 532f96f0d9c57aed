/*
 * Settles which side's account stands when device and backend have drifted apart. takeBackendsCopy
 * parks the profile and asks for the catalogue, and applyFetchedCopy then applies both and records
 * the versions. sendWholeCopy goes the other way and raises a list of updates as standing. The
 * parked profile is the state that links request and reply.
 */
#include "backend/replies/whole_copy.h"

#include <array>
#include <optional>

#include "backend/cloud_storage.h"
#include "backend/replies/profile_attributes.h"
#include "backend/requests/account_version.h"
#include "backend/standing_updates.h"
#include "backend/vexmoor_constants.h"
#include "collection/bags/bag_slot_manager.h"
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "engine/registry.h"
#include "platform/clock.h"
#include "platform/json_reader.h"
#include "platform/log.h"
#include "player/record/game.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using namespace VexmoorConstants;

/// A welcome's profile that waits for its catalogue.
struct WaitingCopy {
    // Filled whenever a copy is waiting, which applyFetchedCopy counts on when it dereferences it
    // unchecked.
    std::optional<JsonReader> profile;
    int accountVersion = 0;
    int storageVersion = 0;
};

std::optional<WaitingCopy>& waiting() {
    return runWide<std::optional<WaitingCopy>>();
}

/// Bags first, so that their payouts follow them.
constexpr std::array kWholeCopy{
    UPDATE_PROFILE_SAVE_BAG_DATA,
    UPDATE_PROFILE_FBID,
    UPDATE_PROFILE_MATCH_DETAILS,
    UPDATE_PROFILE_FLAG,
    UPDATE_PROFILE_RUN_MATCHES,
    STORE_DATA_API,
    UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT,
    UPDATE_PROFILE_ENERGY_DATA,
    UPDATE_PROFILE_COIN_TIMER,
    UPDATE_PROFILE_NEW_USER_AD_COUNTER,
    UPDATE_COUNTRY_CODE,
};

DateTime dateAt(const JsonReader& profile, std::string_view key) {
    const auto date = DateTime::parse(profile[key].text());
    if (!date) throw std::runtime_error(fmt::format("\"{}\" is not a date and time", key));
    return *date;
}

/// The energy stays this device's own, as it refills on each device's clock.
void adoptProfile(const JsonReader& profile) {
    // Whatever may turn out malformed is read before the first change.
    const DateTime videoStart = dateAt(profile, ATTRIBUTE_COIN_VIDEO_REWARD_TIME);
    const int videosLeft = profile[ATTRIBUTE_COIN_VIDEO_REWARD_COUNT].integer();
    const std::string slots = profile[ATTRIBUTE_SLOT_BAG_DATA].text();
    // The results are dropped on these three lines; decoding now makes a bad number throw while
    // the standing updates and the wallet are still untouched.
    decodedAt(profile, ATTRIBUTE_XPLEVEL);
    decodedAt(profile, ATTRIBUTE_COINS);
    decodedAt(profile, ATTRIBUTE_DIAMONDS);

    // takeBackendsCopy has done this once already; here it also covers updates raised while the
    // catalogue was on its way.
    dropStandingFor(Adoption::BackendAhead);
    adoptBalances(profile);
    adoptXp(profile);
    adoptCareer(profile);
    if (!slots.empty()) BagSlotManager::instance().AssignSlotDataFromServer(slots);
    adoptFreeCoinsClock(profile, "false");
    AllAdsController& ads = AllAdsController::instance();
    ads.coin.startTime = videoStart;
    ads.coin.adCounter = videosLeft;
    restartFreeCoinsClock();
}

}  // namespace

void takeBackendsCopy(const JsonReader& profile, int accountVersion, int storageVersion) {
    // What this device still has standing is older than what the backend holds.
    dropStandingFor(Adoption::BackendAhead);
    // A negative version means no catalogue is fetched: the profile is adopted at once and the
    // saved global version stays as it is.
    if (storageVersion < 0) {
        adoptProfile(profile);
        // Recorded last, so a profile that throws does not leave its version marked as held.
        return holdBackendsVersion(accountVersion);
    }
    // Parked before the request is added, so the reply finds it. A later call replaces it.
    waiting() = WaitingCopy{profile, accountVersion, storageVersion};
    addHttpRequest(FETCH_DATA_API);
}

void applyFetchedCopy(const JsonReader& items) {
    // Emptied before anything can throw, so a failed copy is not applied again by the next
    // catalogue.
    const std::optional<WaitingCopy> copy = std::exchange(waiting(), std::nullopt);
    mergeFetchedCatalogue(items);
    // A catalogue fetched for another reason is merged and ends here.
    if (!copy) return;
    adoptProfile(*copy->profile);
    SaveLoad::savedGames().setGlobalVersion(copy->storageVersion);
    holdBackendsVersion(copy->accountVersion);
    logWarning("This device had lost changes that the backend holds, and took the backend's copy");
}

void forgetWaitingCopy() {
    waiting().reset();
}

void sendWholeCopy() {
    for (const HTTP_STATE state : kWholeCopy) {
        // Bats that are not yet this account's own are fetched, never stored over the account's.
        if (state == STORE_DATA_API && !mayStoreCatalogue()) continue;
        raiseStanding(state);
    }
    // Sent only once the local flag is 1, so an unfinished introduction is not reported as
    // completed.
    if (prefs().getInt(pref::kFtueFinish) == 1) raiseStanding(UPDATE_PROFILE_FTUE_COMPLETED);
}

}  // namespace tallowby
