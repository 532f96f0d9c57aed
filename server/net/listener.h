#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/http.h"
#include "server/net/limits.h"

namespace tallowby {
class Clock;
}

namespace tallowby::server {

class Rooms;

/// The port and the one thread that serves it: HTTP goes to the handler, WebSockets to the rooms.
class Listener {
public:
    /// Binds the port, or throws with a line fit to show the player.
    /// Until this is destroyed, the handler, the rooms and the clock are used on the listener's thread.
    Listener(const std::string& host, std::uint16_t port, RequestHandler handler, Rooms& rooms,
             const Clock& clock, const ServerLimits& limits);
    ~Listener();

    std::uint16_t port() const;
    /// What the relay holds for readers that are behind. Read from any thread.
    std::size_t relayBytesHeld() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tallowby::server
