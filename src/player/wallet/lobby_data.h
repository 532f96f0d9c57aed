#pragma once

namespace tallowby {

/// One multiplayer lobby.
struct LobbyData {
    int catagoryID = 0;
    int entryFee = 0;
    /// Overs in a list of lobbies; balls a side in the wallet's selected lobby.
    int overs = 0;
    int prizeCoins = 0;
    /// The kind of bag that a win brings.
    int bagTypes = 0;
    int reduceEnergy = 0;
    int unlockAtLevel = 0;
};

}  // namespace tallowby
