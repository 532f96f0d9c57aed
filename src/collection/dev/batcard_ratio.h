#pragma once

#include "collection/dev/odds_shares.h"
#include "ui/button.h"

namespace tallowby {

/// A developer's sheet for the bags: a test bag from each lobby, and the card odds of lobbies 3 to 6,
/// which it changes in memory until the next welcome reply. It fills a node of kSize.
class BatcardRatio : public Behaviour {
public:
    static constexpr Vec2 kSize{980, 530};

    explicit BatcardRatio(Node& sheet);

private:
    static constexpr int kFirstPosition = 2;
    static constexpr int kLobbies = 4;

    void onShow() override;
    void addTestBags();
    void addShare(int row, int rarity);
    void setShare(int row, int rarity, int share);
    void Ok_button();
    void say(std::string message);

    std::array<OddsShares, kLobbies> shares_{};
    std::array<std::array<Text*, 3>, kLobbies> shareTexts_{};
    Text& message_;
    JobHandle hideMessage_;
};

}  // namespace tallowby
