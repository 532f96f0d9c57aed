#include "backend/rooms/room_chain.h"

#include "backend/http_request_handler.h"
#include "backend/replies/reply.h"
#include "backend/rooms/room_contracts.h"
#include "backend/vexmoor_constants.h"
#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "engine/app.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using namespace VexmoorConstants;

constexpr double kRoomCheckDelaySeconds = 2;
constexpr int kOpponentWaitSeconds = 20;

/// The refused room's pace, which the transport holds: one player can never flood the backend, and
/// a room that comes back is seen within a few seconds. The match's own timers decide when it has
/// waited long enough.
RetryPace& roomRetry() {
    return HttpRequestHandler::instance().requestList.refusedRoom;
}

void askForRoomAgain() {
    roomRetry().retryAnew([] {
        if (roomState().isGameStart) return addHttpRequest(FETCH_ROOM_DETAILS_FROMID);
        roomRetry().reset();
    });
}

/// The room came, or the match no longer wants it: a later refusal starts the pace afresh.
void stopAskingForRoom() {
    roomRetry().reset();
}

void waitForOpponentInMatch(RoomMatch& match) {
    if (match.isOver()) return;
    match.hideReConnectingpopup();
    logDebug(" Start Waiting Corutinue  FETCH_ROOM_DETAILS_FROMID  Httprequest  347");
    roomState().restartWaittingForOpponent.raise(kOpponentWaitSeconds);
}

void waitForOpponentInMenu() {
    roomState().isWaitOnMainMenu = true;
    logDebug(" Start Waiting Corutinue  FETCH_ROOM_DETAILS_FROMID  Httprequest  355");
    roomState().restartWaittingForOpponent.raise(kOpponentWaitSeconds);
}

/// Outside the match scene, the match that is about to load applies the loss.
void loseByForfeit(RoomMatch* match) {
    if (match) return match->OpenGamePanelUserLoseGame();
    roomState().isGameLostDuetoIntrrept = true;
}

/// A side that comes back to an empty room waits for the opponent, however long it was away: the
/// server judges who vanished first, and its verdict, asked for here, may already be given.
void settleAbsentOpponent() {
    RoomState& room = roomState();
    RoomMatch* match = RoomMatch::find();
    if (room.opponentisWinner) return loseByForfeit(match);

    askForVerdict();
    room.isPlayerLeft = true;
    if (match) return waitForOpponentInMatch(*match);
    if (app().scenes().isActive(scene::kMainMenu)) waitForOpponentInMenu();
}

void checkRoom(const JsonReader& details) {
    const bool opponentAbsent = details["users"].size() < 2;
    roomState().roomName = details[ATTRIBUTE_ROOMNAME].text();
    logDebug("Room Name {}", roomState().roomName);
    if (opponentAbsent) return settleAbsentOpponent();
    logDebug(
        "check the left player if it's left in 2-3 second than you lose the game and stop waiting state");
}

void DebugApiCall() {
    logDebug("Enter the Condition");
    addHttpRequest(FETCH_ROOM_DETAILS_FROMID);
}

void followAcceptance(HTTP_STATE state, const Reply& reply, Owner& owner) {
    switch (state) {
        case FETCH_ROOM_DETAILS_FROMUSERID:
            roomState().roomName = reply.data()[ATTRIBUTE_ROOMNAME].text();
            return addHttpRequest(TIME_API_JOIN_AND_CREATE_ROOM);
        case FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID:
            return addHttpRequest(reply.data()[ATTRIBUTE_CLOSED].flag() ? UPDATE_ROOM_FORJOINCREATE_DETAILS
                                                                        : TIME_API_JOIN_AND_CREATE_ROOM);
        case UPDATE_ROOM_FORJOINCREATE_DETAILS: return addHttpRequest(TIME_API_JOIN_AND_CREATE_ROOM);
        case TIME_API_JOIN_AND_CREATE_ROOM: owner.after(kRoomCheckDelaySeconds, DebugApiCall); return;
        case FETCH_ROOM_DETAILS_FROMID: stopAskingForRoom(); return checkRoom(reply.data());
        default: return;
    }
}

void followRefusal(HTTP_STATE state, const Reply& reply) {
    const auto matchLacksRoom = [&] { return reply.code() == refusal::kNoRoom && roomState().isGameStart; };
    switch (state) {
        case FETCH_ROOM_DETAILS_FROMUSERID:
            if (reply.code() == refusal::kNoRoom) logDebug("Error get from Room Details####################");
            return;
        case FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID:
        case UPDATE_ROOM_FORJOINCREATE_DETAILS:
            if (matchLacksRoom()) addHttpRequest(TIME_API_JOIN_AND_CREATE_ROOM);
            return;
        case FETCH_ROOM_DETAILS_FROMID: return matchLacksRoom() ? askForRoomAgain() : stopAskingForRoom();
        default: return;
    }
}

}  // namespace

void continueRoomChain(HTTP_STATE state, const Reply& reply, Owner& owner) {
    if (reply.accepted()) return followAcceptance(state, reply, owner);
    followRefusal(state, reply);
}

}  // namespace tallowby
