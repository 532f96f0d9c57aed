#pragma once

#include "harness/headless_game.h"

namespace tallowby {

/// Starts or resumes the game if need be.
void wake(HeadlessGame& game);

/// Leaves whatever screen the game stands on as a sensible player would, by its closing buttons and
/// the back key, until the main panel lies open. Throws, saying where it is stuck, when that takes
/// longer than any wait in the game.
void findWayOut(HeadlessGame& game);

}  // namespace tallowby
