/*
 * Copies attributes of a server profile into the wallet, the player's profile and the preferences,
 * in small steps that callers combine. A required value is read in a way that throws when it is
 * missing, and counts are also checked for their sign before they reach a setter. Where this
 * device may have updates of its own still standing, those are dropped before the server's value
 * is stored, so that they do not compete with it.
 */
#include "backend/replies/profile_attributes.h"

#include "backend/standing_updates.h"
#include "backend/vexmoor_constants.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "platform/json_reader.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/ip_tracker.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

using namespace VexmoorConstants;

// Zero passes and -1 throws; the key is there to name the culprit in the error.
int notNegative(int count, std::string_view key) {
    if (count < 0) throw std::runtime_error(fmt::format("\"{}\" is negative", key));
    return count;
}

/// The coded text as it came, once it has proved to be a count.
std::string codedAt(const JsonReader& profile, std::string_view key) {
    // Decoded for the check alone: the result is dropped and the text is handed on still coded,
    // which is the form the setters take. A bad value throws here, before its setter is called.
    decodedAt(profile, key);
    return profile[key].text();
}

}  // namespace

int countAt(const JsonReader& object, std::string_view key) {
    return notNegative(object[key].integer(), key);
}

int decodedAt(const JsonReader& profile, std::string_view key) {
    return notNegative(Encrypt_DecryptData::getDecryptValue(profile[key].text()), key);
}

// False means that the account is registered to another device; the merge then asks the backend to
// register this one.
bool isOnThisDevice(const JsonReader& profile) {
    return profile[ATTRIBUTE_UNIQUE_ID].text() == platform().device().facts().uniqueId;
}

void adoptBalances(const JsonReader& profile) {
    EconomyManager& wallet = EconomyManager::instance();
    wallet.setMasterCoins(codedAt(profile, ATTRIBUTE_COINS));
    wallet.setMasterDiamonds(codedAt(profile, ATTRIBUTE_DIAMONDS));
    wallet.setMaxEnergy(codedAt(profile, ATTRIBUTE_MAX_ENERGY));
}

void adoptXp(const JsonReader& profile) {
    EconomyManager& wallet = EconomyManager::instance();
    // The XP comes as a plain integer but the level as coded text, hence the two different
    // readers.
    wallet.setMasterXp(countAt(profile, ATTRIBUTE_XP));
    wallet.setMasterXpLevel(codedAt(profile, ATTRIBUTE_XPLEVEL));
}

void adoptCareer(const JsonReader& profile) {
    PlayerProfileManager& own = PlayerProfileManager::instance();
    own.setPlayerTotalMultiplayerMatchesPlayed(codedAt(profile, ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_PLAYED));
    own.setPlayerTotalMultiplayerMatchesWins(codedAt(profile, ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_WINS));
    own.setPlayerTotalChallengesClearedWins(codedAt(profile, ATTRIBUTE_TOTAL_CHALLENGE_CLEARED_WINS));
    own.setPlayerChallengeTotalRuns(codedAt(profile, ATTRIBUTE_CHALLENGE_TOTAL_RUNS));
    own.setPlayerMultiplayerTotalRuns(codedAt(profile, ATTRIBUTE_MULTIPLAYER_TOTAL_RUNS));
}

void adoptFlags(const JsonReader& profile) {
    PlayerProfileManager& own = PlayerProfileManager::instance();
    own.setPlayerSelectedCountry(profile[ATTRIBUTE_COUNTRY_FLAG].integer());
    own.setPlayerSelectedCity(profile[ATTRIBUTE_CITY_FLAG].integer());
}

void adoptIds(const JsonReader& profile) {
    PlayerProfileManager& own = PlayerProfileManager::instance();
    own.setPlayerUser_Id(profile[ATTRIBUTE_USERID].integer());
    own.setPlayerFb_Id(profile[ATTRIBUTE_FB_ID].text());
}

void adoptFreeCoinsClock(const JsonReader& profile, std::string_view emptyClaim) {
    const std::string start = profile[ATTRIBUTE_COIN_TIME].text();
    // Returns before the drop below, so a profile without a start time leaves both the stored
    // clock and this device's standing updates for it untouched.
    if (start.empty()) return;
    dropStandingFor(Adoption::FreeCoinsClock);
    prefs().setString(TimerRewardsEngine::startKey(TimerRewardsEngine::COINS), start);
    const std::string claim = profile[ATTRIBUTE_FIRST_TIME_COIN_CLAIMED].text();
    // An empty claim is replaced by the caller's choice; the account merge passes an empty text
    // and so stores it as it came.
    prefs().setString(TimerRewardsEngine::claimedKey(TimerRewardsEngine::COINS),
                      claim.empty() ? emptyClaim : claim);
}

void adoptGameCount(const JsonReader& profile, std::string_view logPrefix) {
    dropStandingFor(Adoption::GameCount);
    // Looked up with find because the attribute may be missing, which would make the [] read
    // throw. A missing count overwrites the stored one with 0 and does not keep it.
    const auto count = profile.find(ATTRIBUTE_NEW_USER_ADCOUNTER);
    if (count) {
        logDebug("{}{}", logPrefix, count->integer());
    } else {
        logDebug(" Key Not Found Assigning newly match played Count to 0 ");
    }
    prefs().setInt(pref::kNewUserGames, count ? count->integer() : 0);
}

void adoptCountryCode(const JsonReader& profile) {
    dropStandingFor(Adoption::CountryCode);
    const auto attribute = profile.find(ATTRIBUTE_COUNTRY_CODE);
    if (!attribute) logDebug(" Key Not Found Assigning Country code to Empty ");
    // A missing code clears the stored one, which later makes trackStoredCountry ask for a lookup.
    prefs().setString(pref::kReportedCountryCode, attribute ? attribute->text() : "");
}

// Works from the stored preference, not from a profile, so adoptCountryCode has to run first for a
// new code to count.
void trackStoredCountry() {
    const std::string code = prefs().getString(pref::kReportedCountryCode);
    CIPTracker& tracker = CIPTracker::instance();
    code.empty() ? tracker.GetUserCountryCode() : tracker.SetCountryCode(code);
}

// The merge calls this whether it adopted the found profile or asked for its deletion, so a new
// start time has not necessarily been stored before it.
void restartFreeCoinsClock() {
    TimerRewardsEngine& clocks = TimerRewardsEngine::instance();
    clocks.SetStatus();
    clocks.ServerValueGetReCallInit();
}

}  // namespace tallowby
