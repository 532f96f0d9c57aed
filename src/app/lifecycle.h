#pragma once

namespace tallowby {

class App;

/// The app's pause and quit. No frame follows either, so each gives what the game has just sent a
/// moment to leave.
void pauseGame(App& app);
void quitGame(App& app);

}  // namespace tallowby
