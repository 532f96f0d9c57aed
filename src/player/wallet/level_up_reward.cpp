#include "player/wallet/level_up_reward.h"

#include "contracts/analytics.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::string_view kClaimedCoins = "LevelUpCoinsClaimed";
constexpr std::string_view kClaimedDiamonds = "LevelUpDiamondsClaimed";
constexpr double kPayDelay = 1;

int take(std::string_view key) {
    const int amount = std::max(0, prefs().getInt(key));
    prefs().remove(key);
    return amount;
}

}  // namespace

bool claimLevelUpReward() {
    EconomyManager& wallet = EconomyManager::instance();
    if (!wallet.levelUpgrade || prefs().has(kClaimedCoins)) return false;
    prefs().setInt(kClaimedCoins, wallet.xpLevelUpRewardCoins);
    prefs().setInt(kClaimedDiamonds, wallet.xpLevelUpRewardDiamonds);
    wallet.afterReal(kPayDelay, AddRewardClaim);
    return true;
}

void AddRewardClaim() {
    if (!prefs().has(kClaimedCoins)) return;
    const int coins = take(kClaimedCoins);
    const int diamonds = take(kClaimedDiamonds);
    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, coins, CurrencyPlacement::level_up,
                                               CurrencySource::Others);
    FirebaseEventManager::LogEventEarnDiamondCurrency(CurrencyType::gems, diamonds,
                                                      CurrencyPlacement::level_up, CurrencySource::Others);

    EconomyManager& wallet = EconomyManager::instance();
    wallet.AddCoins(coins);
    wallet.AddDiamonds(diamonds);
    wallet.AddXp(0);
}

}  // namespace tallowby
