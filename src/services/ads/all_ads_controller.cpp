// The policy's start-up and its interstitials. Its videos are in all_ads_controller_videos.cpp.
#include "services/ads/all_ads_controller.h"

#include <algorithm>
#include <limits>

#include "contracts/menu.h"
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "player/config/json_data_handler.h"
#include "services/ads/ad_mob_manager.h"

namespace tallowby {
namespace {

constexpr double kLoadingWaitSeconds = 4;
/// An interstitial that fails says nothing, and a result must not wait for it for ever.
constexpr double kOpenWithinSeconds = 3;
constexpr double kCloseWithinSeconds = 90;

void increment(std::string_view key) {
    prefs().setInt(key, std::min(prefs().getInt(key), std::numeric_limits<int>::max() - 1) + 1);
}

/// Moves a cycle on by one call. True at every `frequency`-th, and never for a frequency of 0.
bool advanceCycle(int& counter, int frequency) {
    if (frequency == 0) return false;
    const bool due = counter == frequency;
    counter = due ? 1 : counter + 1;
    return due;
}

}  // namespace

void countFinishedGame() {
    increment(pref::kGamesFinished);
}

void AllAdsController::RequestAds() {
    if (AdMobManager* primary = AdMobManager::find()) primary->RequestAds();
    adLoadCorutine.replace(after(kLoadingWaitSeconds, [this] { AdLoaded(); }));
}

void AllAdsController::AdLoaded() {
    if (std::exchange(isAdLoadedFirst, true)) return;
    adLoadCorutine.cancel();
    menuRequests().DeActive_LoadingPanel.raise();
}

void AllAdsController::ShowInterstialAds(bool preAds, bool postAds, ShowAdState adState, Callback goAhead) {
    // A result that still waits has no timer of its own to fall back on.
    if (showAdState && isPostGame(showAdState->state)) AfterWatchAd();
    showAdState = {adState, std::move(goAhead)};
    guardPostGameMoment(kOpenWithinSeconds);
    if (!isInterstitialDue(preAds, postAds) || !showFirstReadyInterstitial()) AfterWatchAd();
}

bool AllAdsController::isInterstitialDue(bool preAds, bool postAds) {
    if (IsNewUser() || prefs().getInt(pref::kGamesFinished) <= 1) return false;
    if (preAds && isPreAdsShow) return advanceCycle(preAdCounter, preAdsFrequencyCount);
    if (postAds && isPostAdsShow) return advanceCycle(postAdCounter, postAdsFrequencyCount);
    return false;
}

void AllAdsController::noteInterstitialOpened() {
    guardPostGameMoment(kCloseWithinSeconds);
}

void AllAdsController::guardPostGameMoment(double seconds) {
    if (showAdState && isPostGame(showAdState->state))
        postGameGuard_.replace(afterReal(seconds, [this] { AfterWatchAd(); }));
}

void AllAdsController::AfterWatchAd() {
    postGameGuard_.cancel();
    if (const auto moment = std::exchange(showAdState, {})) {
        if (isPostGame(moment->state)) AddNewUserData();
        if (moment->callback) moment->callback();
    }
    reloadInterstitials();
}

bool AllAdsController::IsNewUser() {
    const int gamesWithoutAds = JsonDataHandler::instance().InterstitialAfterGamePlay();
    logDebug("Checking IsNewUser: {} of {}", GetNewUserMatchPlayed(), gamesWithoutAds);
    return GetNewUserMatchPlayed() < gamesWithoutAds;
}

int AllAdsController::GetNewUserMatchPlayed() {
    return prefs().getInt(pref::kNewUserGames);
}

void AllAdsController::AddNewUserData() {
    increment(pref::kNewUserGames);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_NEW_USER_AD_COUNTER);
}

}  // namespace tallowby
