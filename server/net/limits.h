#pragma once

#include <cstddef>

namespace tallowby {
class Settings;
}

namespace tallowby::server {

/// What one connection may cost the server, in time and in memory: the settings under "serverLimits".
struct ServerLimits {
    /// Beyond this many open connections, the one that has waited longest on its peer makes room for a
    /// newcomer; when none waits on its peer, the newcomer is refused at once.
    int maxConnections = 0;
    /// From the connection, or the first byte of a request, to the end of its head.
    double headSeconds = 0;
    /// From the end of the head to the end of the body; also for the client to take the reply.
    double bodySeconds = 0;
    /// Between two requests of a kept-alive connection.
    double idleSeconds = 0;
    /// A relay connection is pinged after this long without a pong, and whenever its queue is full...
    double relayPingSeconds = 0;
    /// ... and is dropped when this long passes without an answer.
    double relayPongSeconds = 0;
    /// From a relay connection to its seat in a room.
    double relaySeatSeconds = 0;
    std::size_t maxBodyBytes = 0;
    std::size_t maxFrameBytes = 0;
    /// What the relay holds for one reader that is behind, and for all of them together.
    std::size_t relayQueueBytes = 0;
    std::size_t relayMemoryBytes = 0;

    static ServerLimits of(const Settings& settings);
};

}  // namespace tallowby::server
