/*
 * Remembers with a single flag that one win's coins are owed, and clears it as it pays them.
 */
#include "batting/challenge/challenge_reward.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

void promiseChallengeReward() {
    payChallengeReward();
    prefs().setInt(pref::kChallengeRewardPending, 1);
}

bool payChallengeReward() {
    if (prefs().getInt(pref::kChallengeRewardPending) != 1) return false;
    // Cleared first, so a repeated call pays nothing.
    prefs().setInt(pref::kChallengeRewardPending, 0);
    EconomyManager::instance().AddCoins(kChallengeWinCoins);
    return true;
}

}  // namespace tallowby
