/*
 * Loads interstitial and rewarded units from the ad network and passes their events to
 * AllAdsController. Each load attaches handlers to a unit and replaces the ad that it held. The
 * two formats refill differently: a closed rewarded ad loads its successor here, while a closed
 * interstitial leads to AfterWatchAd, which requests the missing interstitials again.
 */
#include "services/ads/ad_mob_manager.h"

#include "contracts/analytics.h"
#include "engine/app.h"
#include "services/ads/all_ads_controller.h"
#include "services/outside_services.h"

namespace tallowby {
namespace {

constexpr double kLoadedDelay = 0.1;
constexpr double kClosedDelay = 0.2;

UnitAdNetwork& network() {
    return OutsideServices::instance().unitAds();
}

}  // namespace

// The unit ids stand in the order of Pair, which indexes both arrays: RTB first, then Normal.
AdMobManager::AdMobManager(Node& node)
    : Behaviour(node),
      interstitial{{settings().text("ads.units.rtbInterstitial")},
                   {settings().text("ads.units.interstitial")}},
      rewardedAd{{settings().text("ads.units.rtbRewarded")}, {settings().text("ads.units.rewarded")}} {}

void AdMobManager::onStart() {
    network().initialise(settings().text("ads.applicationId"));
}

void AdMobManager::RequestAds() {
    for (const Pair pair : {RTB, Normal}) {
        Load_InterstitialAd(pair);
        CreateAndLoadRewardedAd(pair);
    }
}

void AdMobManager::Load_InterstitialAd(Pair pair) {
    Unit& unit = interstitial[pair];
    AdEvents events = commonEvents(unit);
    events.opening = whileAlive([] { AllAdsController::instance().noteInterstitialOpened(); });
    events.closed = whileAlive([this] { afterReal(kClosedDelay, CallAfterIntertitialAd); });
    unit.ad = network().load(AdFormat::Interstitial, unit.adUnitId, std::move(events));
}

void AdMobManager::CreateAndLoadRewardedAd(Pair pair) {
    Unit& unit = rewardedAd[pair];
    AdEvents events = commonEvents(unit);
    // The reward hangs on this event alone; closing the video grants nothing.
    events.earnedReward = whileAlive([] { AllAdsController::instance().CompleteVideoAd(); });
    events.closed = whileAlive([this, pair] {
        // A unit that already holds a loaded ad is left alone.
        if (!IsLoadRewaredVideoAds(pair)) CreateAndLoadRewardedAd(pair);
    });
    unit.ad = network().load(AdFormat::Rewarded, unit.adUnitId, std::move(events));
}

// The handlers keep a reference to the unit, so it must be one of this object's members and not a
// temporary.
AdEvents AdMobManager::commonEvents(const Unit& unit) {
    return {
        .loaded = whileAlive([this, &unit] {
            logDebug("Ad loaded: {}", unit.adUnitId);
            afterReal(kLoadedDelay, FirstTimeAdLoaded);
        }),
        .paid = whileAlive([&unit](const AdValue& value, const std::string& adapterName) {
            FirebaseEventManager::LogPaidAdImpression(value, unit.adUnitId, adapterName);
        }),
    };
}

void AdMobManager::FirstTimeAdLoaded() {
    AllAdsController::instance().AdLoaded();
}

void AdMobManager::CallAfterIntertitialAd() {
    AllAdsController::instance().AfterWatchAd();
}

}  // namespace tallowby
