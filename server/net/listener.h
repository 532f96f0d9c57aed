#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/http.h"

namespace tallowby::server {

class Rooms;

/// The port and the one thread that serves it: HTTP goes to the handler, WebSockets to the rooms.
class Listener {
public:
    /// Binds the port, or throws with a line fit to show the player.
    /// Until this is destroyed, the handler and the rooms are used on the listener's thread.
    Listener(const std::string& host, std::uint16_t port, RequestHandler handler, Rooms& rooms);
    ~Listener();

    std::uint16_t port() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tallowby::server
