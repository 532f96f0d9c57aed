/*
 * Draws what a bag holds: currency first, then bats. shuffledBatList fixes an order of bat ids,
 * which batListString and readBatList turn into comma-separated text and back. rarityPools cuts
 * that list into three pools by the same bounds that shaped it, and BatDraw picks from them, one
 * call of next per card. The free functions keep no state, while BatDraw remembers the last
 * position in each pool and the last bat.
 */
#include "collection/bags/bag_draw.h"

#include <numeric>
#include <stdexcept>

#include "platform/text.h"

namespace tallowby {
namespace {

/// Where each rarity begins in the shuffled list, and where the list ends.
constexpr std::array<int, 4> kRarityBounds{0, 5, 11, 16};
constexpr std::size_t kCommonPool = 0;
/// How often a bag that holds one currency of the two holds coins.
constexpr int kCoinsPercent = 50;

}  // namespace

std::vector<int> GenerateUniqueNumberRandomList(Random& random, int minNumber, int maxNumber,
                                                int uniqueNumber) {
    std::vector<int> pool(std::max(0, maxNumber - minNumber));
    std::iota(pool.begin(), pool.end(), minNumber);
    std::vector<int> taken;
    // Each pick leaves the pool, so no value comes twice. A request for more than the range holds
    // ends at the empty pool: 5 wanted from a range of 3 gives 3.
    while (std::ssize(taken) < uniqueNumber && !pool.empty()) {
        const auto pick = pool.begin() + random.range(0, static_cast<int>(pool.size()));
        taken.push_back(*pick);
        pool.erase(pick);
    }
    return taken;
}

std::vector<int> shuffledBatList(Random& random) {
    std::vector<int> list;
    for (std::size_t rarity = 0; rarity + 1 < kRarityBounds.size(); ++rarity) {
        const int first = kRarityBounds[rarity];
        const int end = kRarityBounds[rarity + 1];
        // Asking for the whole range makes this a shuffle. Ids 5 to 10 stay within positions 5 to
        // 10, and rarityPools relies on that.
        for (int id : GenerateUniqueNumberRandomList(random, first, end, end - first)) list.push_back(id);
    }
    return list;
}

std::string batListString(const std::vector<int>& batIds) {
    std::string text;
    for (int id : batIds) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

void readBatList(std::string_view text, std::vector<int>& batIds) {
    for (const std::string& piece : split(text, ',')) {
        const std::optional<int> id = parseInt(piece);
        if (!id) throw std::runtime_error("a bat id is not a number");
        batIds.push_back(*id);
    }
}

RarityPools rarityPools(const std::vector<int>& shuffledList, bool higherLobbyReached) {
    RarityPools pools;
    const std::size_t open = higherLobbyReached ? pools.size() : 1;
    for (std::size_t rarity = 0; rarity < open; ++rarity) {
        for (int position = kRarityBounds[rarity]; position < kRarityBounds[rarity + 1]; ++position) {
            // What a damaged list has lost stands in catalogue order.
            pools[rarity].push_back(position < std::ssize(shuffledList) ? shuffledList[position] : position);
        }
    }
    return pools;
}

BagRewardData drawCurrency(Random& random, const BagContainCards& contents, const BagKindConfig& ranges) {
    bool coins = contents.coins;
    bool diamonds = contents.diamonds;
    if (coins && diamonds && contents.batCardsvalue != 1) {
        // The roll is 0 to 99: 0 to 49 gives coins, 50 to 99 diamonds.
        diamonds = random.range(0, 100) >= kCoinsPercent;
        coins = !diamonds;
    }
    BagRewardData reward;
    if (coins) reward.coinvalue = random.range(ranges.bagRewardCoinMin, ranges.bagRewardCoinMax);
    if (diamonds) reward.diamondValue = random.range(ranges.bagRewardDiamondMin, ranges.bagRewardDiamondMax);
    return reward;
}

BatDraw::BatDraw(RarityPools pools, const PercentageCardShow& odds, int previousBatId)
    : pools_(std::move(pools)), odds_(odds), batId_(previousBatId) {}

int BatDraw::next(Random& random, int roll) {
    const std::array thresholds{odds_.starndardCard, odds_.rareCard, odds_.epicCard};
    // With thresholds 70, 95 and 98, a roll of 70 is common, 71 rare and 96 epic, while 99 passes
    // all three and repeats the previous bat.
    std::size_t rarity = 0;
    while (rarity < thresholds.size() && roll > thresholds[rarity]) ++rarity;
    if (rarity == thresholds.size()) return batId_;

    // Switched before the remembered position is looked up, so that a redirected draw also avoids
    // the common pool's own last bat.
    if (pools_[rarity].empty()) rarity = kCommonPool;
    const int size = static_cast<int>(pools_[rarity].size());
    if (size == 0) return batId_;

    // Drawing among the others, rather than until it differs, cannot loop.
    int& last = lastIndex_[rarity];
    // With 5 bats and a last position of 3, a step of 1 to 4 leads to 4, 0, 1 or 2, never back to
    // 3. With a single bat the remainder is 0, the one position there is.
    last = last < 0 ? random.range(0, size) : (last + random.range(1, size)) % size;
    return batId_ = pools_[rarity][last];
}

}  // namespace tallowby
