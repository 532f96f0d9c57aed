#pragma once

/// The three sources of an ad, always tried in this order: RTB, Normal, the fallback network.
namespace tallowby {

/// Whether any source has a rewarded video ready. An offer also needs its allowance.
bool isRewardedVideoReady();

/// False when no source has one ready.
bool showFirstReadyInterstitial();
bool showFirstReadyVideo();

/// Requests again each interstitial that is not loaded.
void reloadInterstitials();

}  // namespace tallowby
