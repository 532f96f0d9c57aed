#pragma once

namespace tallowby {

class App;

/// Defines every scene of the game, and asks for the first.
void startGame(App& app);

}  // namespace tallowby
