#include "backend/replies/profile_attributes.h"

#include "backend/vexmoor_constants.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "platform/json_reader.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/ip_tracker.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

using namespace VexmoorConstants;

int decodedAt(const JsonReader& profile, std::string_view key) {
    return Encrypt_DecryptData::getDecryptValue(profile[key].text());
}

bool isOnThisDevice(const JsonReader& profile) {
    return profile[ATTRIBUTE_UNIQUE_ID].text() == platform().device().facts().uniqueId;
}

void adoptBalances(const JsonReader& profile) {
    EconomyManager& wallet = EconomyManager::instance();
    wallet.setMasterCoins(profile[ATTRIBUTE_COINS].text());
    wallet.setMasterDiamonds(profile[ATTRIBUTE_DIAMONDS].text());
    wallet.setMaxEnergy(profile[ATTRIBUTE_MAX_ENERGY].text());
}

void adoptXp(const JsonReader& profile) {
    EconomyManager& wallet = EconomyManager::instance();
    wallet.setMasterXp(profile[ATTRIBUTE_XP].integer());
    wallet.setMasterXpLevel(profile[ATTRIBUTE_XPLEVEL].text());
}

void adoptCareer(const JsonReader& profile) {
    PlayerProfileManager& own = PlayerProfileManager::instance();
    own.setPlayerTotalMultiplayerMatchesPlayed(profile[ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_PLAYED].text());
    own.setPlayerTotalMultiplayerMatchesWins(profile[ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_WINS].text());
    own.setPlayerTotalChallengesClearedWins(profile[ATTRIBUTE_TOTAL_CHALLENGE_CLEARED_WINS].text());
    own.setPlayerChallengeTotalRuns(profile[ATTRIBUTE_CHALLENGE_TOTAL_RUNS].text());
    own.setPlayerMultiplayerTotalRuns(profile[ATTRIBUTE_MULTIPLAYER_TOTAL_RUNS].text());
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
    if (start.empty()) return;
    prefs().setString(TimerRewardsEngine::startKey(TimerRewardsEngine::COINS), start);
    const std::string claim = profile[ATTRIBUTE_FIRST_TIME_COIN_CLAIMED].text();
    prefs().setString(TimerRewardsEngine::claimedKey(TimerRewardsEngine::COINS),
                      claim.empty() ? emptyClaim : claim);
}

void adoptGameCount(const JsonReader& profile, std::string_view logPrefix) {
    const auto count = profile.find(ATTRIBUTE_NEW_USER_ADCOUNTER);
    if (count) {
        logDebug("{}{}", logPrefix, count->integer());
    } else {
        logDebug(" Key Not Found Assigning newly match played Count to 0 ");
    }
    prefs().setInt(pref::kNewUserGames, count ? count->integer() : 0);
}

void adoptCountryCode(const JsonReader& profile) {
    const auto attribute = profile.find(ATTRIBUTE_COUNTRY_CODE);
    if (!attribute) logDebug(" Key Not Found Assigning Country code to Empty ");
    prefs().setString(pref::kReportedCountryCode, attribute ? attribute->text() : "");
}

void trackStoredCountry() {
    const std::string code = prefs().getString(pref::kReportedCountryCode);
    CIPTracker& tracker = CIPTracker::instance();
    code.empty() ? tracker.GetUserCountryCode() : tracker.SetCountryCode(code);
}

void restartFreeCoinsClock() {
    TimerRewardsEngine& clocks = TimerRewardsEngine::instance();
    clocks.SetStatus();
    clocks.ServerValueGetReCallInit();
}

}  // namespace tallowby
