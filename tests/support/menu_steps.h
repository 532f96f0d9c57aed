#pragma once

#include "contracts/menu.h"
#include "support/game_test.h"

namespace tallowby {

/// The same setup for a player who has the first run behind him:
/// `reachMainPanel(launch(returningPlayer()))`.
GameSetup returningPlayer(GameSetup setup = {});

/// Waits out the splash and the loading panel, choosing offline play when the game asks.
HeadlessGame& reachMainPanel(HeadlessGame& game);

/// A new player logs in as a guest, under the proposed name when none is given, and stands before
/// the tutorial's first step.
HeadlessGame& logInAsGuest(HeadlessGame& game, const std::string& name = {});

/// From that step through the guided practice setup, until the tutorial innings has been launched.
HeadlessGame& followMenuTutorial(HeadlessGame& game, int country = 0);

/// Waits for a button, lets it ease into its place, and taps it.
void press(HeadlessGame& game, std::string_view name);

/// Waits for a node, closing any ad and claiming any level's reward that stands in its way.
void waitPastOffers(HeadlessGame& game, std::string_view name);

/// From a result screen to the main panel.
void goHome(HeadlessGame& game);

MenuState menuStateOf(HeadlessGame& game);

}  // namespace tallowby
