/*
 * Seats players two to a room and passes frames between them, using two maps: one from client to
 * live connection, one from client to the room where it holds a seat. A client in both is playing,
 * while one only in the second has dropped and may return. A seat is taken through seat(), which
 * announces the pair once both are connected, and is given up through vacate() or with its whole
 * room in clearEmptyRooms(). Public calls clear stale rooms before they search, and Room pointers
 * stay good meanwhile because the rooms live in a std::list.
 */
#include "server/rooms/rooms.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/clock.h"
#include "server/random.h"
#include "server/rooms/connection.h"

namespace tallowby::server {
namespace {

/// Every JSON reader holds integers up to here exactly.
constexpr ClientId kHighestClientId = (ClientId{1} << 53) - 1;
constexpr std::size_t kSeats = 2;

bool passesForNotice(std::string_view frame) {
    // Notices and relayed frames reach a player through the same send(), so a player's frame that
    // began like a notice would be taken for one. Only the beginning is compared: "leftover" is
    // held back too.
    return frame.starts_with("clientId") || frame.starts_with("joined") || frame.starts_with("left") ||
           frame.starts_with("match");
}

std::string newRoomName() {
    return fmt::format("room-{:016x}", unguessable(std::numeric_limits<std::int64_t>::max()));
}

auto findSeatOf(auto& room, UserId user) {
    return std::ranges::find(room.seats, user, [](const auto& seat) { return seat.player.userId; });
}

bool hasSeat(const auto& room, UserId user) {
    return findSeatOf(room, user) != room.seats.end();
}

}  // namespace

ClientId Rooms::connect(Connection& connection) {
    // Ids start at 1, so the 0 of a session that has not connected yet matches nobody. The ids of
    // dropped clients are avoided as well, since their seats are still kept under them.
    ClientId client = unguessable(kHighestClientId);
    while (connections_.contains(client) || seated_.contains(client)) client = unguessable(kHighestClientId);
    connections_[client] = &connection;
    connection.send(fmt::format("clientId {}", client));
    return client;
}

void Rooms::disconnect(ClientId client) {
    // Must come before the erase, because peerOf() finds nobody for a client without a connection.
    // For the same reason a repeated call sends no second "left".
    if (Connection* peer = peerOf(client)) peer->send("left");
    connections_.erase(client);
    // The seat itself stays, and the time noted here starts the wait that clearEmptyRooms()
    // measures.
    if (Room* room = roomOf(client)) {
        room->lastDropSeconds = clock_.steadySeconds();
        if (events_) events_->away(room->name, userOf(client));
    }
    clearEmptyRooms();
}

void Rooms::relay(ClientId from, std::string_view frame) {
    if (passesForNotice(frame)) return;
    Room* room = roomOf(from);
    // The watcher hears the frame even while the peer is away. A rematch can only come back when
    // there is a room, which is why the loop below does not test the pointer.
    const std::optional<std::string> rematch =
        room && events_ ? events_->heard(room->name, userOf(from), frame) : std::nullopt;
    if (Connection* peer = peerOf(from)) peer->send(frame);
    if (!rematch) return;
    // After the frame that agreed to it, so that the peer knows of the rematch before its id.
    for (const Seat& seat : room->seats) {
        if (Connection* connection = connectionOf(seat.player.clientId))
            connection->send("match " + *rematch);
    }
}

bool Rooms::joinClosest(const Player& player, int lobby) {
    if (!connectionOf(player.clientId)) return false;
    // First the seat of this connection goes, then those the user left behind under dropped ones.
    // Clearing comes last, so that findClosest() meets neither an emptied room nor one whose
    // waiting player has gone.
    vacate(player.clientId);
    vacateDroppedSeatsOf(player.userId);
    clearEmptyRooms();

    Room* room = findClosest(player, lobby);
    if (!room) room = &rooms_.emplace_front(Room{.name = newRoomName(), .lobby = lobby});
    seat(*room, player);
    return true;
}

bool Rooms::joinOrCreate(const Player& player, int lobby, const std::string& name) {
    if (!connectionOf(player.clientId)) return false;
    clearEmptyRooms();

    Room* room = findNamed(name);
    // A connection cut just after "joined" leaves the game with no name, or with its last match's.
    if (!room) room = findLatestOf(player.userId);
    if (!room && name.empty()) return false;
    if (!room) room = &rooms_.emplace_front(Room{.name = name, .lobby = lobby, .stage = Room::Stage::Remade});
    // Only a remade room takes in somebody new, and it stops being one when its second seat fills.
    // A paired room that has lost a player therefore stays shut to strangers, and no room gets a
    // third seat.
    if (room->stage != Room::Stage::Remade && !hasSeat(*room, player.userId)) return false;

    // A connection holds one seat.
    const auto own = findSeatOf(*room, player.userId);
    // A client that already sits here as this user is left alone, as vacating would tell the peer
    // "left". A seat it holds in another room is given up first.
    if (own == room->seats.end() || own->player.clientId != player.clientId) vacate(player.clientId);
    seat(*room, player);
    return true;
}

void Rooms::leave(ClientId client, std::function<void()> done) {
    // May run much later than the call, when the player has already disconnected. vacate() then
    // still frees the kept seat, or does nothing if that is gone, and `done` is called either way.
    auto finish = [this, client, done = std::move(done)] {
        vacate(client);
        clearEmptyRooms();
        done();
    };
    // The call travels beside the socket, and may have overtaken the player's last packet.
    if (peerOf(client)) return connectionOf(client)->catchUp(std::move(finish));
    finish();
}

bool Rooms::setClosed(const std::string& name, bool closed) {
    clearEmptyRooms();
    Room* room = findNamed(name);
    if (room) room->closed = closed;
    return room != nullptr;
}

std::optional<RoomDetails> Rooms::roomOfClient(ClientId client) {
    clearEmptyRooms();
    const auto found = seated_.find(client);
    if (found == seated_.end()) return std::nullopt;
    return detailsOf(*found->second, client);
}

std::optional<RoomDetails> Rooms::roomOfUser(UserId user) {
    clearEmptyRooms();
    // The seat may still carry the id of a dropped connection. Passing that id as the asker counts
    // the user as present all the same.
    const Room* room = findLatestOf(user);
    if (!room) return std::nullopt;
    return detailsOf(*room, findSeatOf(*room, user)->player.clientId);
}

Rooms::Room* Rooms::roomOf(ClientId client) const {
    const auto found = seated_.find(client);
    return found == seated_.end() ? nullptr : found->second;
}

UserId Rooms::userOf(ClientId client) const {
    const Room* room = roomOf(client);
    if (!room) return 0;
    const auto seat =
        std::ranges::find(room->seats, client, [](const Seat& seat) { return seat.player.clientId; });
    return seat == room->seats.end() ? 0 : seat->player.userId;
}

Connection* Rooms::connectionOf(ClientId client) const {
    const auto found = connections_.find(client);
    return found == connections_.end() ? nullptr : found->second;
}

/// The other seat's connection, while both players are connected.
Connection* Rooms::peerOf(ClientId client) const {
    const auto found = seated_.find(client);
    // A dropped client has no peer although its seat is kept. So when that seat is vacated later,
    // the other player is not told "left" again.
    if (found == seated_.end() || !connectionOf(client)) return nullptr;
    for (const Seat& seat : found->second->seats) {
        if (seat.player.clientId != client) return connectionOf(seat.player.clientId);
    }
    return nullptr;
}

bool Rooms::anyoneIn(const Room& room) const {
    return std::ranges::any_of(room.seats,
                               [&](const Seat& seat) { return connectionOf(seat.player.clientId); });
}

/// The asker always counts as present: the game reads "fewer than two" as "my opponent is gone".
RoomDetails Rooms::detailsOf(const Room& room, ClientId asker) const {
    RoomDetails details{room.name, room.lobby, room.closed, {}};
    for (const Seat& seat : room.seats) {
        const Player& player = seat.player;
        if (player.clientId == asker || connectionOf(player.clientId)) details.users.push_back(player.userId);
    }
    return details;
}

Rooms::Room* Rooms::findNamed(const std::string& name) {
    const auto found = std::ranges::find(rooms_, name, &Room::name);
    return found == rooms_.end() ? nullptr : &*found;
}

Rooms::Room* Rooms::findLatestOf(UserId user) {
    const auto found = std::ranges::find_if(rooms_, [&](const Room& room) { return hasSeat(room, user); });
    return found == rooms_.end() ? nullptr : &*found;
}

Rooms::Room* Rooms::findClosest(const Player& player, int lobby) {
    const auto gap = [&](const Room& room) {
        // Widened to 64 bits so that the difference of two levels cannot overflow. front() needs a
        // seat to be there, which the clearing in joinClosest() ensures.
        return std::abs(std::int64_t{room.seats.front().player.level} - player.level);
    };
    Room* closest = nullptr;
    for (Room& room : rooms_) {
        const bool open = room.stage == Room::Stage::Searching && !room.closed;
        // A user who is also waiting on another live connection must not be paired with
        // themselves.
        if (!open || room.lobby != lobby || hasSeat(room, player.userId)) continue;
        // With level 12 asking, a room at 10 (gap 2) beats one at 15 (gap 3). On a tie the newer
        // room wins, as it comes first in the list.
        if (!closest || gap(room) < gap(*closest)) closest = &room;
    }
    return closest;
}

void Rooms::seat(Room& room, const Player& player) {
    // A returning user keeps the seat and its batting order, and only the client id changes. The
    // old id loses its entry, so frames from an older connection that is still open go nowhere.
    if (const auto own = findSeatOf(room, player.userId); own != room.seats.end()) {
        seated_.erase(own->player.clientId);
        own->player = player;
    } else {
        const bool batsFirst = room.seats.empty() || !room.seats.front().batsFirst;
        room.seats.push_back({player, batsFirst});
    }
    seated_[player.clientId] = &room;
    if (room.seats.size() == kSeats) room.stage = Room::Stage::Paired;
    // Reported for a first seat as well as for a return, and ahead of paired().
    if (events_) events_->back(room.name, player.userId);
    // Runs again whenever a player comes back to a connected peer, so both are then told "joined"
    // anew.
    if (peerOf(player.clientId)) announce(room);
}

// Needs two seats with both players connected, since the peer is used below without a test.
void Rooms::announce(Room& room) {
    room.closed = true;
    const Seat& first = room.seats.front();
    const Seat& second = room.seats.back();
    const std::string match = events_ ? events_->paired({.room = room.name,
                                                         .lobby = room.lobby,
                                                         .first = first.player.userId,
                                                         .second = second.player.userId,
                                                         .firstBatsFirst = first.batsFirst})
                                      : std::string();
    for (const Seat& seat : room.seats) {
        // The flag speaks of the receiver, not of the user named beside it. If user 5 bats first
        // against user 9, then 9 gets "joined 5 False" and 5 gets "joined 9 True".
        const char* peerBatsFirst = seat.batsFirst ? "False" : "True";
        Connection* peer = peerOf(seat.player.clientId);
        peer->send(fmt::format("joined {} {}", seat.player.userId, peerBatsFirst));
        if (!match.empty()) peer->send("match " + match);
    }
}

void Rooms::vacate(ClientId client) {
    const auto found = seated_.find(client);
    if (found == seated_.end()) return;
    // The event and the notice both look the seat up, so they precede its removal. The room stays
    // even when this empties it, which lets callers go on using their pointers and loops until
    // they clear.
    if (events_) events_->left(found->second->name, userOf(client));
    if (Connection* peer = peerOf(client)) peer->send("left");
    std::erase_if(found->second->seats, [&](const Seat& seat) { return seat.player.clientId == client; });
    seated_.erase(found);
}

void Rooms::vacateDroppedSeatsOf(UserId user) {
    for (Room& room : rooms_) {
        const auto own = findSeatOf(room, user);
        if (own != room.seats.end() && !connectionOf(own->player.clientId)) vacate(own->player.clientId);
    }
}

void Rooms::clearEmptyRooms() {
    const double now = clock_.steadySeconds();
    rooms_.remove_if([&](const Room& room) {
        if (anyoneIn(room)) return false;
        // A room still searching goes as soon as its player drops. Others wait for a return: with
        // the last drop at 100 s, one is kept at 159 s and removed by the first call from 160 s
        // on.
        const bool mayReturn = room.stage != Room::Stage::Searching && !room.seats.empty();
        if (mayReturn && now - room.lastDropSeconds < kAbandonedSeconds) return false;
        // Without this the map would keep pointers to a destroyed room.
        for (const Seat& seat : room.seats) seated_.erase(seat.player.clientId);
        return true;
    });
}

}  // namespace tallowby::server
