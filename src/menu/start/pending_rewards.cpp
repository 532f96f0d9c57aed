/*
 * Pays out what the preferences still record as owed. The match's coins and its bag each have a
 * pending flag that is cleared before the payment, so a second call pays neither again, even
 * though the stored amount stays behind.
 */
#include "menu/start/pending_rewards.h"

#include "batting/challenge/challenge_reward.h"
#include "collection/bags/bag_slot_manager.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/level_up_reward.h"
#include "services/ads/other_coins.h"

namespace tallowby {
namespace {

bool takePending(std::string_view key) {
    if (prefs().getInt(key) != 1) return false;
    prefs().setInt(key, 0);
    return true;
}

/// A damaged store must not turn a reward into a fine.
int storedAmount(std::string_view key) {
    return std::max(0, prefs().getInt(key));
}

}  // namespace

void settlePendingRewards() {
    EconomyManager& wallet = EconomyManager::instance();
    payChallengeReward();
    if (takePending(pref::kMatchCoinsPending)) wallet.AddCoins(storedAmount(pref::kMatchCoins));
    if (takePending(pref::kMatchBagPending)) {
        // Both values are set before LoadBagOnSlot(), which is given no arguments; -1 marks one
        // that the store does not hold.
        wallet.getBagID = prefs().getInt(pref::kMatchBagKind, -1);
        wallet.getLobbyId = prefs().getInt(pref::kMatchBagLobby, -1);
        BagSlotManager::instance().LoadBagOnSlot();
    }
    CheckISOtherCoinAdd();
    AddRewardClaim();
}

}  // namespace tallowby
