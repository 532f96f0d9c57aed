#pragma once

#include <functional>
#include <string_view>

namespace tallowby::server {

/// One player's socket, as the rooms see it.
class Connection {
public:
    virtual ~Connection() = default;

    /// Never blocks, and never calls back into the rooms.
    virtual void send(std::string_view frame) = 0;
    /// Calls `done` once the frames that the player has already sent have been read.
    virtual void catchUp(std::function<void()> done) = 0;
};

}  // namespace tallowby::server
