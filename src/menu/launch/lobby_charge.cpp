#include "menu/launch/lobby_charge.h"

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
    return Result::Taken;
}

void LobbyCharge::refund() {
    if (!std::exchange(isMultiplayerEnergyCut, false)) return;
    EconomyManager& wallet = EconomyManager::instance();
    wallet.AddEnergy(wallet.selectLobbyData.reduceEnergy);
    wallet.AddCoins(wallet.selectLobbyData.entryFee);
}

}  // namespace tallowby
