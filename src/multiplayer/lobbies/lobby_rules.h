#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "batting/rules/innings.h"
#include "player/wallet/lobby_data.h"

namespace tallowby {

inline constexpr int kLobbyCount = 6;

using Lobbies = std::array<LobbyData, kLobbyCount>;

/// What the cards hold until the server has spoken; the overs stay for good.
inline constexpr Lobbies kPackagedLobbies{{
    // id, fee, overs, prize, bag, energy, level
    {0, 100, 1, 200, 0, 1, 1},
    {1, 250, 2, 500, 0, 1, 2},
    {2, 500, 2, 1000, 1, 2, 4},
    {3, 1000, 3, 2000, 1, 2, 6},
    {4, 2500, 4, 5000, 2, 3, 9},
    {5, 5000, 5, 10000, 2, 3, 12},
}};

/// The server's values by position, but for the overs. A lobby that it does not list stays as it is.
inline Lobbies withServerValues(Lobbies lobbies, std::span<const LobbyData> server) {
    for (std::size_t i = 0; i < std::min(lobbies.size(), server.size()); ++i) {
        const int overs = lobbies[i].overs;
        lobbies[i] = server[i];
        lobbies[i].overs = overs;
    }
    return lobbies;
}

enum class LobbyEntry { Open, Locked, EnergyShort, CoinsShort };

constexpr LobbyEntry testEntry(const LobbyData& lobby, int level, int energy, int coins) {
    if (level < lobby.unlockAtLevel) return LobbyEntry::Locked;
    if (energy < lobby.reduceEnergy) return LobbyEntry::EnergyShort;
    return coins < lobby.entryFee ? LobbyEntry::CoinsShort : LobbyEntry::Open;
}

inline std::string lobbyLengthText(int overs) {
    return std::to_string(overs) + (overs == 1 ? " Over" : " Overs");
}

}  // namespace tallowby
