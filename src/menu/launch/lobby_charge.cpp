#include "menu/launch/lobby_charge.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

LobbyCharge::Result LobbyCharge::take() {
    EconomyManager& wallet = EconomyManager::instance();
    const LobbyData& lobby = wallet.selectLobbyData;
    if (wallet.energy() < lobby.reduceEnergy) return Result::EnergyShort;
    if (wallet.coins() < lobby.entryFee) return Result::CoinsShort;
    wallet.ReduceEnergy(lobby.reduceEnergy);
    wallet.ReduceCoins(lobby.entryFee);
    isMultiplayerEnergyCut = true;

    // Pending as a rematch's charge is, so that the next menu start refunds it after a kill.
    prefs().setInt(pref::kRematchEnergy, lobby.reduceEnergy);
    prefs().setInt(pref::kRematchCoins, lobby.entryFee);
    prefs().setInt(pref::kRematchChargePending, 1);
    return Result::Taken;
}

void LobbyCharge::refund() {
    if (!isMultiplayerEnergyCut) return;
    commit();
    EconomyManager& wallet = EconomyManager::instance();
    wallet.AddEnergy(wallet.selectLobbyData.reduceEnergy);
    wallet.AddCoins(wallet.selectLobbyData.entryFee);
}

void LobbyCharge::commit() {
    if (std::exchange(isMultiplayerEnergyCut, false)) prefs().setInt(pref::kRematchChargePending, 0);
}

}  // namespace tallowby
