#pragma once

#include <string_view>

#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// The second ad network, tried when the primary one has nothing ready.
class FallbackAdsManager : public Behaviour, public Singleton<FallbackAdsManager> {
public:
    static constexpr std::string_view myIntertitialAdPlacementId = "video";
    static constexpr std::string_view myVideoAdPlacementId = "rewardedVideo";

    using Behaviour::Behaviour;

    bool IsIntertitialAdLoaded() const;
    bool IsVideoAdLoaded() const;
    void Show_IntertitialAd();
    void ShowRewardedVideo();

private:
    void onStart() override;
};

}  // namespace tallowby
