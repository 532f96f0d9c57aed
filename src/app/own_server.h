#pragma once

#include <memory>

#include "app/flags.h"
#include "server/local_server.h"

namespace tallowby {

/// Runs the local server inside this process when the game was told of no other and nothing
/// listens at its address; otherwise gives nothing. When the setting "server" has port 0, the
/// settings are changed to name the port that was picked.
///
/// Throws, before anything is started, when the player's data folder cannot be used.
std::unique_ptr<LocalServer> startOwnServer(GameFlags& flags, const Clock& clock);

}  // namespace tallowby
