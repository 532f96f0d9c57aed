/*
 * Keeps a single charge of energy and coins in the preferences, behind a pending flag that alone
 * decides whether the amounts count. Recording raises the flag, and a commit or a refund lowers
 * it.
 */
#include "multiplayer/match/rematch_charge.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

/// A damaged store must not turn a refund into a fine.
int storedAmount(std::string_view key) {
    return std::max(0, prefs().getInt(key));
}

bool isChargeOnRecord() {
    return prefs().getInt(pref::kRematchChargePending) == 1;
}

}  // namespace

void recordCharge(int energy, int coins) {
    prefs().setInt(pref::kRematchChargePending, 1);
    prefs().setInt(pref::kRematchEnergy, energy);
    prefs().setInt(pref::kRematchCoins, coins);
}

Charge chargeOnRecord() {
    if (!isChargeOnRecord()) return {};
    return {storedAmount(pref::kRematchEnergy), storedAmount(pref::kRematchCoins)};
}

void commitCharge() {
    // The amounts stay stored, but with the flag down nothing here pays them out.
    prefs().setInt(pref::kRematchChargePending, 0);
}

void refundCharge() {
    if (!isChargeOnRecord()) return;
    // Lowered before the wallet is credited, so a second call returns early. After a charge of 2
    // energy and 100 coins, the first refund adds both and the next adds nothing.
    prefs().setInt(pref::kRematchChargePending, 0);
    EconomyManager::instance().AddCoins(storedAmount(pref::kRematchCoins));
    EconomyManager::instance().AddEnergy(storedAmount(pref::kRematchEnergy));
}

void refundRematchCharge() {
    if (!isChargeOnRecord()) return;
    refundCharge();
    // Only now, since refundCharge has to read the amounts first.
    prefs().setInt(pref::kRematchEnergy, 0);
    prefs().setInt(pref::kRematchCoins, 0);
}

}  // namespace tallowby
