#include "menu/launch/lobby_charge.h"

namespace tallowby {

LobbyCharge::Result LobbyCharge::take() {
    isMultiplayerEnergyCut = true;
    return Result::Taken;
}

void LobbyCharge::refund() {
    isMultiplayerEnergyCut = false;
}

}  // namespace tallowby
