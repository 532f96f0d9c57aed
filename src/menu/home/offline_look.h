#pragma once

namespace tallowby {

class GameManager;

/// Tells the offline mode which of the menu's buttons need the network, and gives it a connect
/// button where the bag slots would be.
void registerOfflineLists(GameManager& menu);

}  // namespace tallowby
