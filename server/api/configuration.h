#pragma once

#include "platform/json.h"

namespace tallowby {
class Assets;
}

/// Both throw, naming the file, when it is missing or is not a JSON object.
namespace tallowby::server {

/// What every welcome reply carries: server/config.json, with the bat catalogue as its "BatSystem".
Json loadServerConfiguration(const Assets& assets);

/// The same document that the game is packaged with.
Json loadRemoteConfiguration(const Assets& assets);

}  // namespace tallowby::server
