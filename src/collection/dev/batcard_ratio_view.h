#pragma once

#include <array>

#include "ui/button.h"

namespace tallowby {

/// The developer's sheet for the bags: a row of test bags above a table of card odds.
struct BatcardRatioView {
    static constexpr Vec2 kSize{980, 530};
    /// By lobby position.
    static constexpr std::array kTestBagKinds{0, 0, 1, 1, 2, 2};
    /// The table has a row for each of the lobbies from this position on.
    static constexpr int kFirstPosition = 2;
    static constexpr int kRows = 4;
    static constexpr int kRarities = 3;

    struct Share {
        Text* text;
        Button* minus;
        Button* plus;
    };

    static constexpr int lobbyOf(int row) { return kFirstPosition + row + 1; }

    /// Fills a node of kSize.
    explicit BatcardRatioView(Node& sheet);

    std::array<Button*, kTestBagKinds.size()> testBags{};
    std::array<std::array<Share, kRarities>, kRows> shares{};
    Text& message;
    Button& ok;
};

}  // namespace tallowby
