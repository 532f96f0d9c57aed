/*
 * Keeps the player's identity in step between the saved record, the copies held in memory and the
 * listeners. The setters for login type, name, country and city write the record before they raise
 * their event, so a listener that reads back gets the new value. The avatar picture is not stored:
 * SetPlayerImage derives it from the login type, the stored avatar value and the social picture.
 * Career totals are read straight from the record.
 */
#include "player/profile/player_profile_manager.h"

#include "contracts/game_events.h"
#include "contracts/game_properties.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "frame/offline_mode.h"
#include "frame/settings/settings_requests.h"
#include "names/name_rule.h"
#include "platform/text.h"
#include "player/profile/ip_tracker.h"
#include "player/record/local_wipe.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::string_view kDefaultCountrySet = "DefIPCountrySet";

bool hasLoggedInBefore() {
    return prefs().getInt(pref::kFirstLogin) == 1;
}

}  // namespace

PlayerProfileManager::PlayerProfileManager(Node& node) : Behaviour(node) {
    listen(settingsRequests().wipeLocalData, wipeLocalDataAndRestart);
    // A save from before the name rule, or one spoilt, holds a name the backend may refuse.
    if (std::string name = playerNameFrom(PlayerName()); name.empty() || name != PlayerName())
        record_.setPlayerName(name.empty() ? std::string(kDefaultPlayerName) : std::move(name));
    // A new player's record holds -1 for country and city; loading that here would replace the
    // usable 0 that both members start with.
    if (!hasLoggedInBefore()) return;
    country_ = record_.PlayerSelectedCountry();
    city_ = record_.PlayerSelectedCity();
    SetPlayerImage();
}

void PlayerProfileManager::onStart() {
    if (!hasLoggedInBefore() || LoginType() != kSocialLogin) return;
    // The exchange runs only while the social login is live. It spends the flag even when the
    // device is offline, so the picture is asked for at most once while the flag stays true.
    if (isSocialLoginLive() && !std::exchange(EconomyManager::instance().isFirstTime, true)) {
        const OffineScenarioSystem* frame = OffineScenarioSystem::find();
        if (frame && frame->isInternetAvailable) getProfilePicture.raise();
    }
    if (PlayerImageValue() == kSocialAvatar) PlayerProfileLoad.raise();
}

void PlayerProfileManager::setLoginType(std::string_view type) {
    record_.setLoginType(std::string(type));
    detailsChanged.raise();
}

void PlayerProfileManager::setPlayerName(std::string_view given) {
    std::string name = playerNameFrom(given);
    if (name.empty()) return;
    record_.setPlayerName(std::move(name));
    // The local name has been moved from, so the event carries the record's copy.
    changePlayerName.raise(PlayerName());
}

void PlayerProfileManager::adoptPlayerName(std::string_view given) {
    if (isPlayerName(given)) setPlayerName(given);
}

void PlayerProfileManager::setPlayerImage(Picture picture) {
    playerImage_ = std::move(picture);
    changePlayerImage.raise(playerImage_);
}

void PlayerProfileManager::SetPlayerImage() {
    // A social player whose picture has not arrived gets the default image for now;
    // setFBPlayerImage calls this again once it has one.
    const bool social = !isGuest() && PlayerImageValue() == kSocialAvatar && socialPicture_;
    setPlayerImage(social ? socialPicture_ : playerDefaultImage(PlayerImageValue()));
}

void PlayerProfileManager::setFBPlayerImage(Picture picture) {
    socialPicture_ = std::move(picture);
    SetPlayerImage();
}

void PlayerProfileManager::setPlayerSelectedCountry(int country) {
    country_ = country;
    record_.setPlayerSelectedCountry(country);
    detailsChanged.raise();
}

void PlayerProfileManager::setPlayerSelectedCity(int city) {
    city_ = city;
    record_.setPlayerSelectedCity(city);
    detailsChanged.raise();
}

void PlayerProfileManager::storeCountryCode() const {
    const int country = record_.PlayerSelectedCountry();
    if (country >= 0 && country < std::ssize(countryCodes))
        GameProperties::setSCountryCode(countryCodes[country]);
}

bool PlayerProfileManager::SetIPBasedCountry() {
    if (prefs().getInt(kDefaultCountrySet) == 1) return false;
    // A code without a team gives country 0, and the preference is set all the same. Only clearing
    // the preferences, as wipeLocalData does, lets this run again.
    setPlayerSelectedCountry(GetCountryCodeId(CIPTracker::instance().GetCountryCode()));
    prefs().setInt(kDefaultCountrySet, 1);
    GameEvents::CountrySelected();
    return true;
}

CareerTotals PlayerProfileManager::career() const {
    const GameFields& fields = record_.fields();
    return {.matchesPlayed = fields.playerTotalMultiplayerMatchesPlayed.value(),
            .matchesWon = fields.playerTotalMultiplayerMatchesWins.value(),
            .challengesCleared = fields.playerTotalChallengesClearedWins.value(),
            .challengeRuns = fields.challengeTotalRuns.value(),
            .multiplayerRuns = fields.multiplayerTotalRuns.value()};
}

void PlayerProfileManager::addToCareer(const CareerTotals& more) {
    // The totals are captured once, before the first setter runs. With 4 matches played and
    // `{.matchesPlayed = 1}`, the first setter gets the code of 5 and the others get their old
    // values again. Each setter writes the save file; the event follows once, after all five.
    const auto sum = [&more, now = career()](int CareerTotals::*total) {
        return Encrypt_DecryptData::setEncryptValue(saturatingAdd(now.*total, more.*total));
    };
    setPlayerTotalMultiplayerMatchesPlayed(sum(&CareerTotals::matchesPlayed));
    setPlayerTotalMultiplayerMatchesWins(sum(&CareerTotals::matchesWon));
    setPlayerTotalChallengesClearedWins(sum(&CareerTotals::challengesCleared));
    setPlayerChallengeTotalRuns(sum(&CareerTotals::challengeRuns));
    setPlayerMultiplayerTotalRuns(sum(&CareerTotals::multiplayerRuns));
    detailsChanged.raise();
}

}  // namespace tallowby
