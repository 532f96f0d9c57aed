#pragma once

#include <map>
#include <string>

#include "backend/http_request_handler.h"
#include "harness/headless_game.h"

namespace tallowby {

/// What a device holds of what the backend keeps, by the backend's names and in the form in which
/// the device sends it.
using BackendCopy = std::map<std::string, std::string>;

BackendCopy deviceCopyOf(HeadlessGame& game);
/// The same values of the backend's copy of the game's account.
BackendCopy backendCopyOf(HeadlessGame& game);

/// The server's reply to the operation, of which the game hears nothing.
std::string askTheServer(HeadlessGame& game, HTTP_STATE state);

}  // namespace tallowby
