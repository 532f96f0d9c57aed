#pragma once

#include "collection/dev/batcard_ratio_view.h"
#include "collection/dev/odds_shares.h"

namespace tallowby {

/// A developer's sheet for the bags: a test bag from each lobby, and the card odds of lobbies 3 to 6,
/// which it changes in memory until the next welcome reply.
class BatcardRatio : public Behaviour {
public:
    explicit BatcardRatio(Node& sheet);

private:
    void onShow() override;
    void changeShare(int row, int rarity, int step);
    void showShares();
    void Ok_button();
    void say(std::string message);

    BatcardRatioView view_;
    std::array<OddsShares, BatcardRatioView::kRows> shares_{};
    JobHandle hideMessage_;
};

}  // namespace tallowby
