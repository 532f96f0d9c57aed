#pragma once

#include "contracts/menu.h"
#include "support/game_test.h"

namespace tallowby {

/// The same setup for a player who has the first run behind him:
/// `reachMainPanel(launch(returningPlayer()))`.
GameSetup returningPlayer(GameSetup setup = {});

/// Waits out the splash and the loading panel, choosing offline play when the game asks.
HeadlessGame& reachMainPanel(HeadlessGame& game);

MenuState menuStateOf(HeadlessGame& game);

}  // namespace tallowby
