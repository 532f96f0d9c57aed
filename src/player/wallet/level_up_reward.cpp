/*
 * Keeps a completed level's coins and diamonds in the preferences until they are claimed, then
 * moves them into the wallet. The coins key also marks that a reward is owed.
 */
#include "player/wallet/level_up_reward.h"

#include "contracts/analytics.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::string_view kOwedCoins = "LevelUpCoinsOwed";
constexpr std::string_view kOwedDiamonds = "LevelUpDiamondsOwed";

/// A damaged store must not turn a reward into a fine.
int owed(std::string_view key) {
    return std::max(0, prefs().getInt(key));
}

}  // namespace

void promiseLevelUpReward() {
    const EconomyManager& wallet = EconomyManager::instance();
    if (!wallet.levelUpgrade) return;
    prefs().setInt(kOwedCoins, wallet.xpLevelUpRewardCoins);
    prefs().setInt(kOwedDiamonds, wallet.xpLevelUpRewardDiamonds);
}

bool isLevelUpRewardOwed() {
    // Presence counts, not the amount: a level that pays 0 coins can still owe diamonds.
    return prefs().has(kOwedCoins);
}

void payLevelUpReward() {
    if (!isLevelUpRewardOwed()) return;
    EconomyManager& wallet = EconomyManager::instance();
    wallet.AddCoins(owed(kOwedCoins));
    wallet.AddDiamonds(owed(kOwedDiamonds));
    prefs().remove(kOwedCoins);
    prefs().remove(kOwedDiamonds);
    // Adds nothing but runs the level check again: `levelUpgrade` turns false, or leftover XP that
    // meets the next requirement completes one more level.
    wallet.AddXp(0);
}

void AddRewardClaim() {
    if (!isLevelUpRewardOwed()) return;
    // Logged before the payment, which removes the keys that owed() reads.
    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, owed(kOwedCoins),
                                               CurrencyPlacement::level_up, CurrencySource::Others);
    FirebaseEventManager::LogEventEarnDiamondCurrency(CurrencyType::gems, owed(kOwedDiamonds),
                                                      CurrencyPlacement::level_up, CurrencySource::Others);
    payLevelUpReward();
}

}  // namespace tallowby
