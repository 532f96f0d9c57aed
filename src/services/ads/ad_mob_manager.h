#pragma once

#include <memory>
#include <string>

#include "engine/actor.h"
#include "engine/registry.h"
#include "platform/outside/ad_networks.h"

namespace tallowby {

/// The primary ad network: two pairs of an interstitial and a rewarded unit. It loads, shows and
/// passes the outcomes on; whether an ad should show is for AllAdsController to say.
class AdMobManager : public Behaviour, public Singleton<AdMobManager> {
public:
    enum Pair { RTB, Normal };

    explicit AdMobManager(Node& node);

    void RequestAds();
    void Load_InterstitialAd(Pair pair);
    void CreateAndLoadRewardedAd(Pair pair);

    bool IsLoadInterstitalAds(Pair pair) const { return interstitial[pair].isLoaded(); }
    bool IsLoadRewaredVideoAds(Pair pair) const { return rewardedAd[pair].isLoaded(); }
    /// Only for a unit that is loaded.
    void ShowInterstitalAds(Pair pair) { interstitial[pair].ad->show(); }
    void ShowRewaredVideoAd(Pair pair) { rewardedAd[pair].ad->show(); }

private:
    struct Unit {
        std::string adUnitId;
        std::unique_ptr<Ad> ad{};

        bool isLoaded() const { return ad && ad->isLoaded(); }
    };

    void onStart() override;
    AdEvents commonEvents(const Unit& unit);
    static void FirstTimeAdLoaded();
    static void CallAfterIntertitialAd();

    Unit interstitial[2];
    Unit rewardedAd[2];
};

}  // namespace tallowby
