#pragma once

#include <array>
#include <vector>

namespace tallowby {

/// A bag's kind is 0 Common, 1 Rare or 2 Epic.
inline constexpr int kBagKinds = 3;

constexpr bool isBagKind(int kind) {
    return kind >= 0 && kind < kBagKinds;
}

/// One lobby's card odds, as cumulative thresholds on a roll of 1 to 100.
struct PercentageCardShow {
    int starndardCard = 0;
    int rareCard = 0;
    int epicCard = 0;

    bool operator==(const PercentageCardShow&) const = default;
};

/// What the server says of one kind of bag. The maxima are never drawn.
struct BagKindConfig {
    int bagRewardCoinMin = 0;
    int bagRewardCoinMax = 0;
    int bagRewardDiamondMin = 0;
    int bagRewardDiamondMax = 0;
    float bagTimeInMinute = 0;
    /// The full price of opening at once.
    int bagUnlockGems = 0;
};

/// The bags' share of the server configuration.
struct BagConfig {
    std::array<BagKindConfig, kBagKinds> kinds{};
    /// The cards that one bat card carries, by bag kind.
    std::vector<int> bagGetCardValue{};
    /// By lobby position.
    std::vector<PercentageCardShow> percentageCardShows{};
};

}  // namespace tallowby
