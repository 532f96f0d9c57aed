#pragma once

namespace tallowby {

/// Forgets the player on this device: every preference, and the save file.
void wipeLocalData();
/// The same, and a full restart 0.2 s later in whatever scene the game then is.
void wipeLocalDataAndRestart();

}  // namespace tallowby
