/*
 * Translates room requests into calls on Rooms and Referee, and their results into replies. Fields
 * are read as the arguments of those calls, so a bad one is refused before a room changes. A room
 * that cannot be had becomes a NoRoom refusal. Most calls return their reply, but leave answers
 * through a callback.
 */
#include "server/api/room_calls.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "server/api/envelope.h"
#include "server/api/fields.h"
#include "server/matches/referee.h"
#include "server/rooms/rooms.h"

namespace tallowby::server {
namespace {

ClientId clientOf(const Fields& request) {
    // Bounded by the range of ClientId itself, so the conversion from 64 bits cannot cut the
    // number short.
    return request.integer("clientId", 0, std::numeric_limits<ClientId>::max());
}

Player playerOf(const Fields& request) {
    return {clientOf(request), request.userId(), request.integer("score")};
}

void requireRoom(bool available) {
    if (!available) throw Refusal(Code::NoRoom, "the room is not available");
}

Json replyWith(const std::optional<RoomDetails>& room) {
    requireRoom(room.has_value());
    return accepted(
        {{"name", room->name}, {"catagory", room->lobby}, {"closed", room->closed}, {"users", room->users}});
}

}  // namespace

Json RoomCalls::joinClosest(const Fields& request) {
    requireRoom(rooms_.joinClosest(playerOf(request), request.count("catagory")));
    // The join tells only whether it worked, so the room is looked up again by the same client id.
    return detailsOfClient(request);
}

Json RoomCalls::joinOrCreate(const Fields& request) {
    requireRoom(rooms_.joinOrCreate(playerOf(request), request.count("catagory"), request.text("name")));
    return detailsOfClient(request);
}

Json RoomCalls::detailsOfClient(const Fields& request) {
    return replyWith(rooms_.roomOfClient(clientOf(request)));
}

Json RoomCalls::detailsOfUser(const Fields& request) {
    return replyWith(rooms_.roomOfUser(request.userId()));
}

Json RoomCalls::updateDetails(const Fields& request) {
    requireRoom(rooms_.setClosed(request.text("name"), request.flag("closed")));
    return accepted();
}

Json RoomCalls::verdict(const Fields& request) {
    std::optional<Json> verdict = referee_.verdictFor(request.userId(), request.text("matchId"));
    // An empty result means the match is still open, which the game sees as code 212 with HTTP
    // status 200.
    if (!verdict) throw Refusal(Code::NotYetJudged, "the match is not yet judged");
    return accepted(std::move(*verdict));
}

/// Goes by the client id alone: the game has often forgotten the room's name by now.
void RoomCalls::leave(const Fields& request, Respond respond) {
    // The callback owns respond and captures nothing of request, which points into a body that is
    // gone once dispatch returns.
    rooms_.leave(clientOf(request), [respond = std::move(respond)] { respond(jsonResponse(accepted())); });
}

}  // namespace tallowby::server
