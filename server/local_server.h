#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/settings.h"

namespace tallowby {

class Clock;

/// The backend and the match relay on one port, served from a thread of its own.
///
/// Requests and frames are handled in arrival order. A WebSocket ping is answered only after every
/// frame received before it has been handed to the peer's socket.
class LocalServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0 picks a free port.
        std::uint16_t port = 0;
        /// Holds the database; created when missing.
        std::string dataDir;
        Settings settings;
        /// Read from the server's thread; must outlive the server.
        const Clock& clock;
        /// Where the two configurations and the bat catalogue are read from.
        Assets assets = Assets::packaged();
    };

    /// In the user's XDG data folder: shared by the server program and the one inside the game.
    static std::string defaultDataDir();

    /// Is listening on return. Throws, with a line fit to show the player, when it cannot start.
    explicit LocalServer(const Options& options);
    /// Drops every connection and stops.
    ~LocalServer();

    std::uint16_t port() const;
    /// HOST:PORT, as Settings::pointAt takes it.
    std::string address() const;
    /// What the relay holds for players who read less than they are sent; never above its cap.
    std::size_t relayBytesHeld() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tallowby
