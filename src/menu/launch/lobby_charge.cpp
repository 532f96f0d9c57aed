/*
 * Takes a lobby's price from the wallet and remembers whether it may still be given back. Both
 * balances are checked before either is reduced, so a refusal costs nothing, and a balance equal
 * to the price is enough.
 */
#include "menu/launch/lobby_charge.h"

#include "multiplayer/match/rematch_charge.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

LobbyCharge::Result LobbyCharge::take() {
    refund();  // The record holds one charge.
    EconomyManager& wallet = EconomyManager::instance();
    const LobbyData& lobby = wallet.selectLobbyData;
    if (wallet.energy() < lobby.reduceEnergy) return Result::EnergyShort;
    if (wallet.coins() < lobby.entryFee) return Result::CoinsShort;
    wallet.ReduceEnergy(lobby.reduceEnergy);
    wallet.ReduceCoins(lobby.entryFee);
    recordCharge(lobby.reduceEnergy, lobby.entryFee);
    isMultiplayerEnergyCut = true;
    return Result::Taken;
}

void LobbyCharge::refund() {
    // The flag is cleared as it is read, so a second call can't pay out twice.
    if (std::exchange(isMultiplayerEnergyCut, false)) refundCharge();
}

void LobbyCharge::handToMatch() {
    // From here on refund() does nothing, even when take() calls it.
    isMultiplayerEnergyCut = false;
}

}  // namespace tallowby
