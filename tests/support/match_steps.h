#pragma once

#include "support/menu_steps.h"

namespace tallowby {

/// From the main panel or the lobbies, through that lobby's card, to the pre-game panel: the energy
/// and the fee have been paid.
void enterLobby(HeadlessGame& game, int lobby = 0);

/// The same, and then Play: the matchmaking screen has just opened.
void startSearch(HeadlessGame& game, int lobby = 0);

/// Takes two games from the main panel into "MultiplayerGameplay", against each other. `first` bats
/// first. It returns as soon as both have loaded the scene, before the countdown.
void startMatch(HeadlessGame& first, HeadlessGame& second, int lobby = 0);

}  // namespace tallowby
