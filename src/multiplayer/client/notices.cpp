/*
 * Turns the relay's text notices into changes of the client's state, room calls and waits. A
 * "clientId" leads to the call that finds or restores a room, "joined" starts or resumes the
 * exchange of packets with the peer, and "left" decides between a loss, a wait and a note on the
 * result screen. What each does depends on whether a match is open, and on the flags that earlier
 * notices and packets have left in the client and its room.
 */
#include "multiplayer/client/notices.h"

#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/match_link.h"
#include "platform/text.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

// The space belongs to the prefix, so that "match 42" leaves exactly "42" as the id.
constexpr std::string_view kMatchNotice = "match ";

// In "joined 7 True" position 1 is "7" and position 2 is "True". A position past the end gives an
// empty string, which the callers treat as malformed.
std::string wordOf(const std::string& frame, std::size_t position) {
    const std::vector<std::string> words = split(frame, ' ');
    return position < words.size() ? words[position] : "";
}

/// A connection that already has an opponent goes back to their room; any other looks for one.
HTTP_STATE roomCallOf(const MainSocketConnection& client) {
    // A running match outranks the search flags: in the match scene no new opponent is looked for,
    // even while isOpponentSearch is false.
    if (MatchLink::find()) return FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID;
    if (!client.isOpponentSearch) return TIME_API_JOIN_CLOSEST;
    return client.isRoomNameCleared() ? FETCH_ROOM_DETAILS_FROMUSERID
                                      : FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID;
}

void onClientId(MainSocketConnection& client, const std::string& frame) {
    // A notice can still be read after its connection has gone; acting on it would send room calls
    // for a dead client.
    if (!client.connection.isSocketConnet()) {
        logDebug("##### NEW ####  DisConnect_Scoket-clientId-MainSocketCollection");
        return client.DisConnect();
    }
    const std::optional<std::int64_t> id = parseInt64(wordOf(frame, 1));
    if (!id) return logError("The relay's \"clientId\" notice holds no id");

    client.room.REAL_TIME_CLIENT_ID = *id;
    logDebug("Client Id is : {}", *id);
    addHttpRequest(GET_PROFILE_FORJOINCREATE_API);
    addHttpRequest(roomCallOf(client));
    client.presence.watchNetwork();
}

/// False when the notice does not say who bats first.
bool introduceSelf(MainSocketConnection& client, const std::string& frame) {
    const std::string batsFirst = lowerCase(wordOf(frame, 2));
    if (batsFirst != "true" && batsFirst != "false") return false;
    client.isTurn = batsFirst == "true";
    client.SendPlayerData(MessageId::playerData);
    return true;
}

void onJoined(MainSocketConnection& client, const std::string& frame) {
    logDebug("Joined ---------------------------{}", frame);
    client.connection.isSocketclose = false;
    client.isOpponentFind = true;
    client.room.isGameStart = true;
    client.room.isPlayerLeft = false;
    addHttpRequest(FETCH_ROOM_DETAILS_FROMID);
    client.presence.stopWaits();

    if (MatchLink::find()) {
        client.room.startTime = 0;
        client.SendLostPacakgeData();
    } else {
        client.opponentJoined.raise();
        // The own profile has already gone out to this peer, so this is a return after a break:
        // asking for what was missed keeps the packet count going. resetForNewOpponent() clears
        // the flag, and the next peer is introduced to afresh.
        if (client.isPlayerDataSend) {
            client.SendLostPacakgeData();
        } else if (!introduceSelf(client, frame)) {
            return logError("The relay's \"joined\" notice does not say who bats first");
        }
        client.isOpponentSearch = true;
    }
    client.presence.StartDataRecevieTimer();
}

void onLeft(MainSocketConnection& client) {
    logDebug("Opponent Left the game");
    client.isOpponentFind = false;
    addHttpRequest(UPDATE_ROOM_DETAILS);

    MatchLink* match = MatchLink::find();
    // Takes the claim that a gameOpponent packet left, so that it counts once. With a match open
    // this side loses on the spot; without one the loss is noted in the room.
    if (std::exchange(client.room.opponentisWinner, false)) {
        if (match) return match->OpenGamePanelUserLoseGame();
        client.room.isGameLostDuetoIntrrept = true;
        return;
    }

    client.room.isPlayerLeft = true;
    // With a match open its state decides, and without one the main menu must be the active scene.
    // A match that is over but does not show its result yet gets neither the wait nor the call.
    if (match ? !match->isOver() : app().scenes().isActive(scene::kMainMenu)) {
        client.presence.restartOpponentWait();
    } else if (match && match->isResultShown()) {
        match->onPeerLeftResult();
    }
}

/// The relay names each match of the room: after each "joined", and as a rematch is agreed. A match
/// on record keeps the id that it opened with, so this only names the next.
void onMatch(MainSocketConnection& client, const std::string& frame) {
    const std::string id = frame.substr(kMatchNotice.size());
    if (id.empty()) return logError("The relay's \"match\" notice holds no id");
    logDebug("Match id is : {}", id);
    client.room.matchId = id;
}

}  // namespace

// The prefix alone decides, so a malformed notice is logged and still counts as handled. Packets
// begin with a brace, match no prefix and go on to the dispatch.
bool handleNotice(MainSocketConnection& client, const std::string& frame) {
    if (frame.starts_with("clientId")) {
        onClientId(client, frame);
    } else if (frame.starts_with("joined")) {
        onJoined(client, frame);
    } else if (frame.starts_with("left")) {
        onLeft(client);
    } else if (frame.starts_with(kMatchNotice)) {
        onMatch(client, frame);
    } else {
        return false;
    }
    return true;
}

}  // namespace tallowby
