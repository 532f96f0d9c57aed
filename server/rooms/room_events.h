#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/user_id.h"

namespace tallowby::server {

/// Two players of a room, in seat order, as the relay has just told them of each other.
struct Pairing {
    std::string room;
    int lobby = 0;
    UserId first = 0;
    UserId second = 0;
    bool firstBatsFirst = true;
};

/// What the rooms see happen to the players in them, in order, for whoever keeps the record.
class RoomEvents {
public:
    virtual ~RoomEvents() = default;

    /// The room's current match, begun now if it has none: its id, for the "match" notice.
    virtual std::string paired(const Pairing& pairing) = 0;
    /// A frame from a seated player. A new match's id when this frame began a rematch.
    virtual std::optional<std::string> heard(const std::string& room, UserId user,
                                             std::string_view frame) = 0;
    /// The player's connection has ended; it may come back.
    virtual void away(const std::string& room, UserId user) = 0;
    /// The player has taken the seat again.
    virtual void back(const std::string& room, UserId user) = 0;
    /// The player has given the seat up for good.
    virtual void left(const std::string& room, UserId user) = 0;
    /// Time has passed.
    virtual void tick() = 0;
};

}  // namespace tallowby::server
