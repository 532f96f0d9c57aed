/*
 * Shows an ad from the first source that has one ready, so that callers need not know which
 * network serves them. The fallback network is consulted only while an AdMobManager exists.
 */
#include "services/ads/ad_sources.h"

#include "services/ads/ad_mob_manager.h"
#include "services/ads/fallback_ads_manager.h"

namespace tallowby {

using enum AdMobManager::Pair;

bool isRewardedVideoReady() {
    const AdMobManager* primary = AdMobManager::find();
    return primary && (primary->IsLoadRewaredVideoAds(RTB) || primary->IsLoadRewaredVideoAds(Normal) ||
                       FallbackAdsManager::instance().IsVideoAdLoaded());
}

bool showFirstReadyInterstitial() {
    AdMobManager* primary = AdMobManager::find();
    if (!primary) return false;
    for (const auto pair : {RTB, Normal}) {
        if (!primary->IsLoadInterstitalAds(pair)) continue;
        primary->ShowInterstitalAds(pair);
        return true;
    }
    FallbackAdsManager& fallback = FallbackAdsManager::instance();
    if (!fallback.IsIntertitialAdLoaded()) return false;
    fallback.Show_IntertitialAd();
    return true;
}

bool showFirstReadyVideo() {
    // Passing this check also proves that an AdMobManager exists, which the next line relies on.
    if (!isRewardedVideoReady()) return false;
    AdMobManager& primary = AdMobManager::instance();
    for (const auto pair : {RTB, Normal}) {
        if (!primary.IsLoadRewaredVideoAds(pair)) continue;
        primary.ShowRewaredVideoAd(pair);
        return true;
    }
    // Reached only when neither pair was loaded, so the check above must have found the fallback's
    // video.
    FallbackAdsManager::instance().ShowRewardedVideo();
    return true;
}

void reloadInterstitials() {
    AdMobManager* primary = AdMobManager::find();
    if (!primary) return;
    for (const auto pair : {Normal, RTB}) {
        // A loaded ad is kept, since a new load would replace it before it was shown.
        if (!primary->IsLoadInterstitalAds(pair)) primary->Load_InterstitialAd(pair);
    }
}

}  // namespace tallowby
