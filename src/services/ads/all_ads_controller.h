#pragma once

#include <optional>
#include <string>

#include "engine/actor.h"
#include "engine/registry.h"
#include "services/ads/ad_sources.h"
#include "services/ads/ad_states.h"
#include "services/ads/video_allowance.h"

namespace tallowby {

/// The ad policy: when an interstitial is due, and how many rewarded videos may be watched.
/// It outlives the scenes that call it, so wrap each callback in `whileAlive`.
class AllAdsController : public Behaviour, public Singleton<AllAdsController> {
public:
    explicit AllAdsController(Node& node);

    /// Calls `goAhead` exactly once: within this call when no ad shows, else when the ad has closed.
    void ShowInterstialAds(bool preAds, bool postAds, ShowAdState adState, Callback goAhead);
    /// Lets the waiting moment go on, if one still waits. A caller's safety timer calls this too,
    /// so whichever of the two comes second does nothing.
    void AfterWatchAd();
    void noteInterstitialOpened();

    /// Calls `grant` if the video is watched to its end; a refusal or a skip is silent. The coins of
    /// `videoCoin` are paid here a second later, so its `grant` only makes them fly.
    void ShowRewardsAds(ShowVideoAdState purpose, Callback grant);
    void CompleteVideoAd();
    bool AdShowCoinIsAvailable() const { return coin.isAvailable(); }
    bool AdShowEnergyIsAvailable() const { return energy.isAvailable(); }
    bool AdShowBagIsAvailable() const { return bag.isAvailable(); }

    /// The welcome reply calls these two, after it has written the server's values below.
    void IntialValueOfRewardAdsTimer();
    void RequestAds();
    /// The profile fetch calls this, after it has set `coin.startTime` and `coin.adCounter`.
    void ImplementServerValue();
    /// Releases the menu's loading panel, once.
    void AdLoaded();

    static bool IsNewUser();
    static int GetNewUserMatchPlayed();
    static void AddNewUserData();

    bool isPreAdsShow = false;
    bool isPostAdsShow = false;
    int preAdsFrequencyCount = 0;
    int postAdsFrequencyCount = 0;
    std::string CountryCodeURL;

    VideoAllowance coin;
    VideoAllowance energy;
    VideoAllowance bag;

    bool isWELCOMEApiCall = false;
    bool isAdLoadedFirst = false;

private:
    template <class State>
    struct Waiting {
        State state;
        Callback callback;
    };

    void onPhysicsStep() override;
    bool isInterstitialDue(bool preAds, bool postAds);
    void guardPostGameMoment(double seconds);
    VideoAllowance* allowanceFor(ShowVideoAdState purpose);
    void payVideoCoins();

    std::optional<Waiting<ShowAdState>> showAdState;
    std::optional<Waiting<ShowVideoAdState>> showVideoAdState;
    int preAdCounter = 1;
    int postAdCounter = 1;
    int coinVideoAdCount = 0;
    int energyVideoAdCount = 0;
    JobHandle adLoadCorutine;
    JobHandle postGameGuard_;
};

/// Counts a game over on this device. Call it before asking for the post-game interstitial.
void countFinishedGame();

}  // namespace tallowby
