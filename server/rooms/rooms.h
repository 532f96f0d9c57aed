#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/rooms/room_events.h"
#include "server/user_id.h"

namespace tallowby {
class Clock;
}

namespace tallowby::server {

class Connection;

using ClientId = std::int64_t;

struct Player {
    ClientId clientId = 0;
    UserId userId = 0;
    int level = 0;
};

struct RoomDetails {
    std::string name;
    int lobby = 0;
    bool closed = false;
    std::vector<UserId> users;
};

/// Who plays whom: pairs searching players, keeps their seats through a dropped connection, sends
/// the "clientId", "joined" and "left" notices and passes frames between the two seats.
class Rooms {
public:
    /// How long a room waits once both players have dropped; longer than the game tries to reconnect.
    static constexpr double kAbandonedSeconds = 60;

    explicit Rooms(const Clock& clock) : clock_(clock) {}

    /// Tells `events` of everything that happens in the rooms from now on; it must outlive them.
    void watch(RoomEvents& events) { events_ = &events; }
    /// Called often: lets the watcher see what time alone has brought.
    void tick() {
        if (events_) events_->tick();
    }

    /// The connection must stay alive until its disconnect().
    ClientId connect(Connection& connection);
    void disconnect(ClientId client);
    void relay(ClientId from, std::string_view frame);

    /// Pairs with the waiting player of the nearest level, or waits. False for an unknown client.
    bool joinClosest(const Player& player, int lobby);
    /// Takes the player's seat back. A room that is gone, as after a restart, is made anew for the
    /// two who know its name. False for an unknown client or for other people's room.
    bool joinOrCreate(const Player& player, int lobby, const std::string& name);
    /// Gives the seat up for good, once the frames sent before it have reached the peer.
    void leave(ClientId client, std::function<void()> done);
    /// False when there is no such room.
    bool setClosed(const std::string& name, bool closed);

    std::optional<RoomDetails> roomOfClient(ClientId client);
    /// Whether the connection holds a seat in a room.
    bool isSeated(ClientId client) const { return seated_.contains(client); }
    std::optional<RoomDetails> roomOfUser(UserId user);

private:
    struct Seat {
        Player player;
        bool batsFirst = false;
    };

    struct Room {
        enum class Stage { Searching, Remade, Paired };

        std::string name;
        int lobby = 0;
        Stage stage = Stage::Searching;
        bool closed = false;
        std::vector<Seat> seats{};
        double lastDropSeconds = 0;
    };

    Connection* connectionOf(ClientId client) const;
    Connection* peerOf(ClientId client) const;
    bool anyoneIn(const Room& room) const;
    RoomDetails detailsOf(const Room& room, ClientId asker) const;

    Room* findNamed(const std::string& name);
    Room* findLatestOf(UserId user);
    Room* findClosest(const Player& player, int lobby);

    void seat(Room& room, const Player& player);
    void announce(Room& room);
    void vacate(ClientId client);
    void vacateDroppedSeatsOf(UserId user);
    void clearEmptyRooms();

    Room* roomOf(ClientId client) const;
    UserId userOf(ClientId client) const;

    const Clock& clock_;
    RoomEvents* events_ = nullptr;
    /// Newest first.
    std::list<Room> rooms_;
    std::unordered_map<ClientId, Connection*> connections_;
    /// Also holds a dropped client, for as long as its seat is kept.
    std::unordered_map<ClientId, Room*> seated_;
};

}  // namespace tallowby::server
