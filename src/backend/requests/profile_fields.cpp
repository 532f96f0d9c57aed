/*
 * Fills request bodies with the player's attributes, read from the live managers and the
 * preferences at the moment of the call. Small helpers each add one group of attributes, and the
 * two public functions combine them: withProfileUpdate picks the group that belongs to one update,
 * and beginNewProfile strings nearly all of them together for a registration. An attribute added
 * to a helper therefore reaches both kinds of request. Nothing is cached, so a value has to be
 * changed in its manager before the request is built.
 */
#include "backend/requests/profile_fields.h"

#include "backend/http_request_handler.h"
#include "backend/rooms/room_contracts.h"
#include "backend/vexmoor_constants.h"
#include "collection/bags/bag_slot_manager.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using namespace VexmoorConstants;

const PlayerProfileManager& profile() {
    return PlayerProfileManager::instance();
}

void addIdentity(JsonObject& fields) {
    fields.add(ATTRIBUTE_PLAYERNAME, profile().PlayerName());
    // A guest's update leaves the social id out altogether; only beginNewProfile sends it whatever
    // the login type.
    if (profile().LoginType() == kSocialLogin) fields.add(ATTRIBUTE_FB_ID, profile().PlayerFb_Id());
    fields.add(ATTRIBUTE_PLAYER_IMAGE_VALUE, profile().PlayerImageValue());
}

void addFlags(JsonObject& fields) {
    fields.add(ATTRIBUTE_COUNTRY_FLAG, profile().PlayerSelectedCountry())
        .add(ATTRIBUTE_CITY_FLAG, profile().PlayerSelectedCity());
}

void addCareerMatches(JsonObject& fields) {
    fields.add(ATTRIBUTE_TOTAL_CHALLENGE_CLEARED_WINS, profile().PlayerTotalChallengesClearedWins())
        .add(ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_WINS, profile().PlayerTotalMultiplayerMatchesWins())
        .add(ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_PLAYED, profile().PlayerTotalMultiplayerMatchesPlayed());
}

void addCareerRuns(JsonObject& fields) {
    fields.add(ATTRIBUTE_CHALLENGE_TOTAL_RUNS, profile().PlayerChallengeTotalRuns())
        .add(ATTRIBUTE_MULTIPLAYER_TOTAL_RUNS, profile().PlayerMultiplayerTotalRuns());
}

// Energy is kept apart in addEnergy, although the same manager holds it, because it goes out under
// an update of its own.
void addWallet(JsonObject& fields) {
    const EconomyManager& wallet = EconomyManager::instance();
    fields.add(ATTRIBUTE_XP, wallet.masterXp())
        .add(ATTRIBUTE_XPLEVEL, wallet.masterXpLevel())
        .add(ATTRIBUTE_COINS, wallet.masterCoins())
        .add(ATTRIBUTE_DIAMONDS, wallet.masterDiamonds());
}

void addEnergy(JsonObject& fields) {
    const EconomyManager& wallet = EconomyManager::instance();
    fields.add(ATTRIBUTE_MAX_ENERGY, wallet.MaxEnergy())
        .add(ATTRIBUTE_CURRENT_ENERGY, wallet.masterEnergy())
        .add(ATTRIBUTE_TIME_OF_ENERGY, wallet.energyTime.text());
}

void addCoinVideos(JsonObject& fields) {
    const AllAdsController& ads = AllAdsController::instance();
    fields.add(ATTRIBUTE_COIN_VIDEO_REWARD_TIME, ads.coin.startTime.text())
        .add(ATTRIBUTE_COIN_VIDEO_REWARD_COUNT, ads.coin.adCounter);
}

void addBags(JsonObject& fields) {
    fields.add(ATTRIBUTE_SLOT_BAG_DATA, BagSlotManager::instance().allSlotDataSaveString());
}

void addFreeCoinsClock(JsonObject& fields) {
    // Both values come straight from the preferences, under the keys that the timer engine names,
    // so they go out as the stored text.
    fields
        .add(ATTRIBUTE_COIN_TIME, prefs().getString(TimerRewardsEngine::startKey(TimerRewardsEngine::COINS)))
        .add(ATTRIBUTE_FIRST_TIME_COIN_CLAIMED,
             prefs().getString(TimerRewardsEngine::claimedKey(TimerRewardsEngine::COINS)));
}

void addDeviceId(JsonObject& fields) {
    fields.add(ATTRIBUTE_UNIQUE_ID, platform().device().facts().uniqueId);
}

void addDeviceChange(JsonObject& fields) {
    fields.add(ATTRIBUTE_DEVICE_CHANGE, HttpRequestHandler::instance().isDeviceChange);
}

void addGameCount(JsonObject& fields) {
    fields.add(ATTRIBUTE_NEW_USER_ADCOUNTER, prefs().getInt(pref::kNewUserGames));
}

void addCountryCode(JsonObject& fields) {
    fields.add(ATTRIBUTE_COUNTRY_CODE, prefs().getString(pref::kReportedCountryCode));
}

}  // namespace

// Takes the body by value and returns it with the attributes added after those that the caller put
// in, such as the application id and the user id.
JsonObject withProfileUpdate(JsonObject body, HTTP_STATE state) {
    using enum HTTP_STATE;
    switch (state) {
        case UPDATE_PROFILE_FBID: addIdentity(body); break;
        // Despite its name this update carries the wallet; the match totals go out with
        // UPDATE_PROFILE_RUN_MATCHES.
        case UPDATE_PROFILE_MATCH_DETAILS: addWallet(body); break;
        case UPDATE_PROFILE_FLAG: addFlags(body); break;
        case UPDATE_PROFILE_RUN_MATCHES:
            addCareerRuns(body);
            addCareerMatches(body);
            break;
        case UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT: addCoinVideos(body); break;
        case UPDATE_PROFILE_SAVE_BAG_DATA: addBags(body); break;
        case UPDATE_PROFILE_ENERGY_DATA: addEnergy(body); break;
        // The flag is the text "1" rather than a number or a boolean, matching the "0" with which
        // a profile is registered.
        case UPDATE_PROFILE_FTUE_COMPLETED: body.add(ATTRIBUTE_ISFTUECOMPLETE, "1"); break;
        case UPDATE_PROFILE_UUID: addDeviceId(body); break;
        case UPDATE_PROFILE_DEVICE_CHANGE: addDeviceChange(body); break;
        case UPDATE_PROFILE_COIN_TIMER: addFreeCoinsClock(body); break;
        case UPDATE_PROFILE_NEW_USER_AD_COUNTER: addGameCount(body); break;
        case UPDATE_COUNTRY_CODE: addCountryCode(body); break;
        // bodyOf sends every state that it has no case for here, so an unknown operation ends in
        // this throw, before buildRequestBody has used up a version number.
        default: throw std::logic_error("it is not a profile update");
    }
    return body;
}

JsonObject beginNewProfile() {
    // Both resets must come before the fields are gathered: addGameCount and addCountryCode read
    // these preferences back below, so the new profile goes out with 0 games and an empty country
    // code instead of a former account's values.
    prefs().setInt(pref::kNewUserGames, 0);
    prefs().setString(pref::kReportedCountryCode, "");

    JsonObject fields;
    addDeviceChange(fields);
    fields.add(ATTRIBUTE_WHO_WINNER, verdict::kNone);
    addDeviceId(fields);
    // Here even a guest has a social id, and it comes before the name.
    fields.add(ATTRIBUTE_FB_ID, profile().PlayerFb_Id());
    addIdentity(fields);
    addFlags(fields);
    addCareerMatches(fields);
    addCareerRuns(fields);
    addWallet(fields);
    addEnergy(fields);
    addCoinVideos(fields);
    addBags(fields);
    fields.add(ATTRIBUTE_ISFTUECOMPLETE, "0").add(ATTRIBUTE_HITTING_AREA, "");
    addGameCount(fields);
    addCountryCode(fields);
    // The free-coins clock starts from fixed values here. Calling addFreeCoinsClock instead would
    // send whatever this device's preferences still hold.
    return fields.add(ATTRIBUTE_COIN_TIME, "").add(ATTRIBUTE_FIRST_TIME_COIN_CLAIMED, "false");
}

}  // namespace tallowby
