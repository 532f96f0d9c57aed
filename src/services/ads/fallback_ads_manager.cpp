/*
 * Connects the placement network to the ad controller: readiness is asked per placement, and the
 * outcome of a show comes back as a call to the controller. The end of an interstitial lets the
 * waiting moment go on whatever the result, while a rewarded video has to be finished to count.
 */
#include "services/ads/fallback_ads_manager.h"

#include "engine/app.h"
#include "services/ads/all_ads_controller.h"
#include "services/outside_services.h"

namespace tallowby {
namespace {

PlacementAdNetwork& network() {
    return OutsideServices::instance().placementAds();
}

}  // namespace

void FallbackAdsManager::onStart() {
    network().initialise(settings().text("ads.fallback.gameId"), settings().flag("ads.fallback.testMode"));
}

bool FallbackAdsManager::IsIntertitialAdLoaded() const {
    return network().isReady(myIntertitialAdPlacementId);
}

bool FallbackAdsManager::IsVideoAdLoaded() const {
    return network().isReady(myVideoAdPlacementId);
}

void FallbackAdsManager::Show_IntertitialAd() {
    // This network reports no opening, but it does report every failure.
    AllAdsController::instance().noteInterstitialOpened();
    network().show(myIntertitialAdPlacementId,
                   whileAlive([](PlacementResult) { AllAdsController::instance().AfterWatchAd(); }));
}

void FallbackAdsManager::ShowRewardedVideo() {
    network().show(myVideoAdPlacementId, whileAlive([](PlacementResult result) {
                       // With another result nothing is called, so no video is spent and no reward
                       // is given.
                       if (result == PlacementResult::Finished)
                           AllAdsController::instance().CompleteVideoAd();
                   }));
}

}  // namespace tallowby
