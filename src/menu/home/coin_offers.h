#pragma once

#include "menu/game_manager.h"
#include "menu/home/coin_offers_view.h"

namespace tallowby {

/// The free-coins gift and the coin video.
class CoinOffers : public MenuComponent {
public:
    CoinOffers(Node& root, GameManager& menu);

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

    void CollectCoin();
    void RewardAdsCoin();
    void Active_VideoButton();

    CoinOffersView view_;
};

}  // namespace tallowby
