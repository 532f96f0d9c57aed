/*
 * Builds the JSON body for each backend operation from the current state of the player, the wallet
 * and the room. Small builders stack up from head(), which carries the application's credentials
 * and the device id, to bodies about a user, a connection or a seat, and bodyOf picks one by
 * operation. Profile updates and leaderboard reports are completed by their own modules.
 * buildRequestBody then adds the version number to account changes, so building a body can alter
 * stored state and should happen once for each request.
 */
#include "backend/requests/request_bodies.h"

#include "backend/cloud_storage.h"
#include "backend/http_request_handler.h"
#include "backend/leaderboard/board_calls.h"
#include "backend/requests/account_version.h"
#include "backend/requests/profile_fields.h"
#include "backend/rooms/room_contracts.h"
#include "backend/vexmoor_constants.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "platform/log.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using namespace VexmoorConstants;

constexpr std::string_view kDeviceId = "deviceId";
constexpr std::string_view kAccountVersion = "accountVersion";
constexpr std::string_view kMatchId = "matchId";

/// The backend takes a change to an account only from the device that holds it.
JsonObject head() {
    return JsonObject()
        .add(ATTRIBUTE_APP_ID, AppId_HaldexService())
        .add(ATTRIBUTE_SECRET_KEY, SecretKey_HaldexService())
        .add(kDeviceId, platform().device().facts().uniqueId);
}

int ownUserId() {
    return PlayerProfileManager::instance().PlayerUser_Id();
}

// The user whom the request list currently points at, which need not be the local player.
// GET_PROFILE_API and DELETE_PROFILE_API work on this id.
int foundUserId() {
    return HttpRequestHandler::instance().requestList.FoundUserid;
}

JsonObject aboutUser(int userId) {
    return head().add(ATTRIBUTE_USERID, userId);
}

// Adds the login type to what aboutUser sends; the welcome, the profile fetches and the profile
// updates use this form.
JsonObject aboutProfile(int userId) {
    return head()
        .add(ATTRIBUTE_MODE, PlayerProfileManager::instance().LoginType())
        .add(ATTRIBUTE_USERID, userId);
}

JsonObject aboutConnection() {
    return head().add(ATTRIBUTE_CLIENT_ID, roomState().REAL_TIME_CLIENT_ID);
}

JsonObject aboutSeat() {
    const EconomyManager& wallet = EconomyManager::instance();
    return aboutConnection()
        .add(ATTRIBUTE_SCORE, wallet.level())
        .add(ATTRIBUTE_CATAGORY, wallet.selectLobbyData.catagoryID);
}

JsonObject welcome() {
    JsonObject body = aboutProfile(ownUserId());
    // Only a player without an account sends a profile along. beginNewProfile also resets two
    // preferences, so it must not run for a player who is already present.
    if (!PlayerProfileManager::instance().isUserPresent()) body.add(data_ATTRIBUTE, beginNewProfile());
    return body;
}

JsonObject bodyOf(HTTP_STATE state) {
    const RoomState& room = roomState();
    switch (state) {
        // The time request carries nothing at all, not even the head with its credentials.
        case GET_TIME: return {};

        case TIME_API_JOIN_CLOSEST:
            return aboutSeat().add(ATTRIBUTE_AUTO, true).add(ATTRIBUTE_USERID, ownUserId());
        case TIME_API_JOIN_AND_CREATE_ROOM:
            return aboutSeat().add(ATTRIBUTE_ROOMNAME, room.roomName).add(ATTRIBUTE_USERID, ownUserId());
        case FETCH_ROOM_DETAILS_FROMID:
        case LEAVE_GAME: return aboutConnection();
        case LEAVE_ROOM: return aboutConnection().add(ATTRIBUTE_ROOMNAME, room.roomName);
        case FETCH_ROOM_DETAILS_FROMUSERID:
        case FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID: return aboutUser(ownUserId());
        case UPDATE_ROOM_DETAILS:
        case UPDATE_ROOM_FORJOINCREATE_DETAILS:
            return head()
                .add(ATTRIBUTE_AUTO, false)
                .add(ATTRIBUTE_CLOSED, false)
                .add(ATTRIBUTE_ROOMNAME, room.roomName);
        case GET_MATCH_VERDICT:
            return aboutUser(ownUserId()).add(kMatchId, prefs().getString(pref::kMatchOnRecordId));

        case WELCOME_API: return welcome();
        case GET_PROFILE_FORJOINCREATE_API: return aboutProfile(ownUserId());
        case GET_PROFILE_API: return aboutProfile(foundUserId());
        case DELETE_PROFILE_API: return aboutUser(foundUserId());
        case DELETE_PROFILE_API_DEBUG: return aboutUser(ownUserId());

        case STORE_DATA_API:
            // The data is an array even though it holds a single item, the whole catalogue.
            return aboutUser(ownUserId())
                .add(data_ATTRIBUTE, JsonArray().add(catalogueItem().getjsonObject()));
        case FETCH_DATA_API: return aboutUser(ownUserId()).add("keys", JsonArray().add(SAVE_STORAGE_KEY));

        case UPDATE_CHALLENGE_GLOBAL_LEADERBOARD:
        case UPDATE_CHALLENGE_TODAY_LEADERBOARD:
        case UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD:
        case UPDATE_MULTIPLAYER_TODAY_LEADERBOARD: return withBoardReport(head(), state);

        // Whatever has no case above is taken for a profile update, and withProfileUpdate throws
        // if it is not one. A new operation of another kind therefore needs its own case.
        default: return withProfileUpdate(aboutProfile(ownUserId()), state);
    }
}

}  // namespace

JsonObject buildRequestBody(HTTP_STATE state) {
    JsonObject body = bodyOf(state);
    // Numbered once the body is whole, so that a body that cannot be built uses no number.
    if (isAccountChange(state)) body.add(kAccountVersion, numberNextChange());
    if (state == GET_PROFILE_API) logDebug("GET_PROFILE_API  is Called      {}", withoutSecret(body));
    if (state == UPDATE_PROFILE_SAVE_BAG_DATA) logDebug("{}", withoutSecret(body));
    return body;
}

// The parameter is a copy, so blanking the key here leaves the body that is about to be sent as it
// was.
std::string withoutSecret(JsonObject body) {
    // An empty body, such as that of GET_TIME, is left alone, since blanking would add a key that
    // it never had.
    if (!body.empty()) body.add(ATTRIBUTE_SECRET_KEY, "");
    return body.text();
}

}  // namespace tallowby
