#pragma once

#include "support/batting_steps.h"
#include "support/menu_steps.h"

/// Whole solo games, by taps alone.
namespace tallowby {

/// From a new player's launch, through the login, the tutorial and its practice innings, to the main panel.
void playFirstRun(HeadlessGame& game, const std::string& name);

/// From the main panel until the countdown has begun.
void startAChallenge(HeadlessGame& game);
/// From the main panel, and back to it.
void winAChallenge(HeadlessGame& game);

}  // namespace tallowby
