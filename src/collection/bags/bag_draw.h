#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "collection/bags/bag_config.h"
#include "engine/random.h"

/// The rules of what a bag holds.
namespace tallowby {

struct BagContainCards {
    bool coins = false;
    bool diamonds = false;
    /// The number of bat cards.
    int batCardsvalue = 0;
};

/// By bag kind. With both currencies allowed, a bag of one bat card holds both and any other one.
inline constexpr std::array<BagContainCards, kBagKinds> bagContainCards{{
    {.coins = true, .diamonds = true, .batCardsvalue = 1},
    {.coins = true, .diamonds = true, .batCardsvalue = 3},
    {.coins = true, .diamonds = true, .batCardsvalue = 4},
}};

/// One bat card of a bag. Everything else about its bat is read from the catalogue when needed.
struct BatCardsData {
    int batId = 0;
    int batCardCount = 0;

    bool operator==(const BatCardsData&) const = default;
};

struct BagRewardData {
    int coinvalue = 0;
    int diamondValue = 0;
    std::vector<BatCardsData> batCardsData{};

    bool operator==(const BagRewardData&) const = default;
};

/// The bat ids that a draw can give: common, rare and epic.
using RarityPools = std::array<std::vector<int>, 3>;

/// `uniqueNumber` different values from `minNumber` up to but not including `maxNumber`.
std::vector<int> GenerateUniqueNumberRandomList(Random& random, int minNumber, int maxNumber,
                                                int uniqueNumber);
/// The sixteen bat ids, each rarity shuffled within its own positions.
std::vector<int> shuffledBatList(Random& random);
std::string batListString(const std::vector<int>& batIds);
/// Appends the text's ids. Throws at a piece that is no number; those before it stay.
void readBatList(std::string_view text, std::vector<int>& batIds);

/// The rare and epic pools stay empty until the player has reached one of the higher lobbies.
RarityPools rarityPools(const std::vector<int>& shuffledList, bool higherLobbyReached);

/// Draws the coins and diamonds, and no bat cards.
BagRewardData drawCurrency(Random& random, const BagContainCards& contents, const BagKindConfig& ranges);

/// Draws the bats of one bag.
class BatDraw {
public:
    /// `previousBatId` is repeated by a first roll that the odds do not cover.
    BatDraw(RarityPools pools, const PercentageCardShow& odds, int previousBatId);

    /// The bat for a roll of 1 to 100. A pool never gives the same bat twice running, unless it
    /// holds no other; an empty pool leaves the draw to the common one.
    int next(Random& random, int roll);

private:
    RarityPools pools_;
    PercentageCardShow odds_;
    std::array<int, 3> lastIndex_{-1, -1, -1};
    int batId_;
};

}  // namespace tallowby
