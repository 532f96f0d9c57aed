#pragma once

#include <string>

namespace tallowby {

class MainSocketConnection;

/// Acts on the relay's own frames: "clientId ID", "joined PEER True" and "left". False for any other.
bool handleNotice(MainSocketConnection& client, const std::string& frame);

}  // namespace tallowby
