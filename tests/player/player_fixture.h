#pragma once

#include "contracts/request_entry.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "support/menu_steps.h"

namespace tallowby {

inline EconomyManager& wallet() {
    return EconomyManager::instance();
}
inline PlayerProfileManager& profile() {
    return PlayerProfileManager::instance();
}
inline TimerRewardsEngine& clocks() {
    return TimerRewardsEngine::instance();
}
inline std::string coded(int value) {
    return Encrypt_DecryptData::setEncryptValue(value);
}

/// The player's managers in a bare scene, with the requests that they make noted instead of sent.
class PlayerTest : public GameTest {
protected:
    HeadlessGame& launchBare(GameSetup setup = {});
    /// Kills the game, lets that much time pass and starts it again.
    void comeBackAfter(HeadlessGame& game, double seconds);
    int sent(HTTP_STATE state) const { return static_cast<int>(std::ranges::count(requests, state)); }

    std::vector<HTTP_STATE> requests;
};

}  // namespace tallowby
