#pragma once

namespace tallowby {

class App;

/// Defines the game's scenes on a new app, and asks for the splash.
void startGame(App& app);

}  // namespace tallowby
