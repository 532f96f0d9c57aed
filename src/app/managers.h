#pragma once

namespace tallowby {

/// The first step of every menu visit: reloads the player record and creates, in start-up order,
/// whichever persistent managers are missing.
void createManagers();

}  // namespace tallowby
