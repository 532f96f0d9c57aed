#include "backend/requests/endpoints.h"

#include <stdexcept>

#include "platform/settings.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr const char* kClientApi = "com/haldex/api/client/";

ServicePath mainCall(const std::string& name) {
    return {ENV_VEXMOOR::SERVER, kClientApi + name + ".php"};
}

ServicePath roomCall(const std::string& name) {
    return {ENV_VEXMOOR::REALTIMESERVER, kClientApi + ("realtime/" + name) + ".php"};
}

}  // namespace

ServicePath getUrl(HTTP_STATE state) {
    using enum HTTP_STATE;
    switch (state) {
        case GET_TIME: return {ENV_VEXMOOR::SERVER, "util/GetCountry.php"};

        case TIME_API_JOIN_CLOSEST: return roomCall("JoinClosest");
        case TIME_API_JOIN_AND_CREATE_ROOM: return roomCall("JoinOrCreateRoom");
        case FETCH_ROOM_DETAILS_FROMID: return roomCall("FetchRoomsDetailsFromId");
        case FETCH_ROOM_DETAILS_FROMUSERID:
        case FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID: return roomCall("FetchRoomsDetailsFromUserId");
        case UPDATE_ROOM_DETAILS:
        case UPDATE_ROOM_FORJOINCREATE_DETAILS: return roomCall("UpdateRoomDetails");
        case LEAVE_GAME: return roomCall("LeaveGame");
        case LEAVE_ROOM: return roomCall("LeaveRoom");

        case STORE_DATA_API: return mainCall("storage/StoreData");
        case FETCH_DATA_API: return mainCall("storage/FetchDataMultiple");

        case UPDATE_CHALLENGE_GLOBAL_LEADERBOARD:
        case UPDATE_CHALLENGE_TODAY_LEADERBOARD:
        case UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD:
        case UPDATE_MULTIPLAYER_TODAY_LEADERBOARD: return mainCall("leaderboard/UpdateAndGetLeaderboard");

        case WELCOME_API: return mainCall("profile/WelcomeAPI");
        case GET_PROFILE_API:
        case GET_PROFILE_FORJOINCREATE_API: return mainCall("profile/GetProfile");
        case DELETE_PROFILE_API:
        case DELETE_PROFILE_API_DEBUG: return mainCall("profile/DeleteProfile");
        case UPDATE_PROFILE_FBID:
        case UPDATE_PROFILE_MATCH_DETAILS:
        case UPDATE_PROFILE_FLAG:
        case UPDATE_PROFILE_RUN_MATCHES:
        case UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT:
        case UPDATE_PROFILE_SAVE_BAG_DATA:
        case UPDATE_PROFILE_ENERGY_DATA:
        case UPDATE_PROFILE_FTUE_COMPLETED:
        case UPDATE_PROFILE_UUID:
        case UPDATE_PROFILE_DEVICE_CHANGE:
        case UPDATE_OPPONENT_PROFILE_WINNER:
        case UPDATE_PROFILE_WINNER:
        case UPDATE_PROFILE_COIN_TIMER:
        case UPDATE_PROFILE_NEW_USER_AD_COUNTER:
        case UPDATE_COUNTRY_CODE: return mainCall("profile/UpdateProfile");
    }
    throw std::runtime_error("there is no such backend operation");
}

std::string getBaseURL(ENV_VEXMOOR env, const Settings& settings) {
    return settings.text(env == ENV_VEXMOOR::SERVER ? "addresses.backend" : "addresses.realtime");
}

std::string getAbsoluteUrl(const ServicePath& service, const Settings& settings) {
    const std::string appId = std::to_string(settings.integer("backend.appId"));
    return replaceAll(getBaseURL(service.env, settings), "{0}", appId) + service.path;
}

}  // namespace tallowby
