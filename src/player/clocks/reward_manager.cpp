#include "player/clocks/reward_manager.h"

#include "contracts/request_entry.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::int64_t kEpochMillis = MILLIES_IN_SEC;

/// Remembered, because the energy that built up while the game was closed is credited before the
/// run's configuration arrives.
constexpr std::string_view kRefillMinutes = "EnergyFillTime";

}  // namespace

RewardManager::RewardManager() {
    if (const int minutes = prefs().getInt(kRefillMinutes); minutes > 0) refillMinutes_ = minutes;
}

std::int64_t RewardManager::getServerCurrentMillis() {
    return serverCorrectedNow().millis - kEpochMillis;
}

std::int64_t RewardManager::getDiffernceFromServerTime(std::int64_t serverTime) {
    return (serverTime + kEpochMillis - platform().clock().utcMillis()) / MILLIES_IN_SEC;
}

bool RewardManager::IsEnergyFull() {
    return EconomyManager::instance().IsEnergyFull();
}

void RewardManager::AssignServerValues(int supplieTimeInMinute) {
    if (supplieTimeInMinute <= 0) return;
    refillMinutes_ = supplieTimeInMinute;
    prefs().setInt(kRefillMinutes, refillMinutes_);
}

}  // namespace tallowby
