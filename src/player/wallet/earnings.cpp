/*
 * Pays a result, noting the level reward straight after AddXp, which sets the flag that the note
 * reads.
 */
#include "player/wallet/earnings.h"

#include "player/wallet/economy_manager.h"
#include "player/wallet/level_up_reward.h"

namespace tallowby {

void payEarnings(const Earnings& earnings) {
    EconomyManager::instance().AddXp(earnings.xp);
    promiseLevelUpReward();
    PlayerProfileManager::instance().addToCareer(earnings.career);
}

}  // namespace tallowby
