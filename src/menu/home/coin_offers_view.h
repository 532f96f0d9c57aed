#pragma once

#include "ui/button.h"

namespace tallowby {

/// The two free-coin buttons under the logo: the gift and the video.
struct CoinOffersView {
    explicit CoinOffersView(Node& column);

    /// A gift that can be collected is green and wants attention.
    void setGiftReady(bool ready);
    void DisableRewardVideoButton();
    void EnableRewardVideoButton();

    Button& giftButton;
    Node& giftHalo;
    Image& CoinRefImage;
    Text& freeCoinValueText;
    Text& freeCoinTimerText;

    Button& videoAdFreeCoins;
    Image& CoinVideoRefImage;
    Text& videoAdRewardCoinText;
    Text& videoAdCounterText;
    Text& videoAdTimerText;
};

}  // namespace tallowby
