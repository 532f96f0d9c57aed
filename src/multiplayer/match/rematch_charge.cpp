#include "multiplayer/match/rematch_charge.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

/// A damaged store must not turn a refund into a fine.
int takeAmount(std::string_view key) {
    const int amount = std::max(0, prefs().getInt(key));
    prefs().setInt(key, 0);
    return amount;
}

}  // namespace

void recordRematchCharge(int energy, int coins) {
    prefs().setInt(pref::kRematchChargePending, 1);
    prefs().setInt(pref::kRematchEnergy, energy);
    prefs().setInt(pref::kRematchCoins, coins);
}

void refundRematchCharge() {
    if (prefs().getInt(pref::kRematchChargePending) != 1) return;
    prefs().setInt(pref::kRematchChargePending, 0);
    EconomyManager::instance().AddEnergy(takeAmount(pref::kRematchEnergy));
    EconomyManager::instance().AddCoins(takeAmount(pref::kRematchCoins));
}

}  // namespace tallowby
