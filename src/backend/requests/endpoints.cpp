/*
 * Maps each backend operation to a server and a script path, and turns that pair into the full
 * address to post to. A caller looks the operation up with getUrl and passes the row to
 * getAbsoluteUrl, which reads the base address from the settings and fills in the application id.
 * The table itself is constant, so changing a server means changing the settings, not this code.
 */
#include "backend/requests/endpoints.h"

#include <algorithm>
#include <stdexcept>

#include "backend/vexmoor_constants.h"
#include "engine/app.h"
#include "platform/text.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using enum ENV_VEXMOOR;

// These paths have no leading slash, and getAbsoluteUrl puts none in, so the configured base
// address has to end with its own.
constexpr std::string_view kJoinClosest = "com/haldex/api/client/realtime/JoinClosest.php";
constexpr std::string_view kJoinOrCreateRoom = "com/haldex/api/client/realtime/JoinOrCreateRoom.php";
constexpr std::string_view kRoomOfClient = "com/haldex/api/client/realtime/FetchRoomsDetailsFromId.php";
constexpr std::string_view kRoomOfUser = "com/haldex/api/client/realtime/FetchRoomsDetailsFromUserId.php";
constexpr std::string_view kUpdateRoom = "com/haldex/api/client/realtime/UpdateRoomDetails.php";
constexpr std::string_view kLeaveRoom = "com/haldex/api/client/realtime/LeaveRoom.php";
constexpr std::string_view kLeaveGame = "com/haldex/api/client/realtime/LeaveGame.php";
constexpr std::string_view kWelcome = "com/haldex/api/client/profile/WelcomeAPI.php";
constexpr std::string_view kGetProfile = "com/haldex/api/client/profile/GetProfile.php";
constexpr std::string_view kDeleteProfile = "com/haldex/api/client/profile/DeleteProfile.php";
constexpr std::string_view kUpdateProfile = "com/haldex/api/client/profile/UpdateProfile.php";
constexpr std::string_view kLeaderboard = "com/haldex/api/client/leaderboard/UpdateAndGetLeaderboard.php";
constexpr std::string_view kStoreData = "com/haldex/api/client/storage/StoreData.php";
constexpr std::string_view kFetchData = "com/haldex/api/client/storage/FetchDataMultiple.php";
constexpr std::string_view kMatchVerdict = "com/haldex/api/client/realtime/MatchVerdict.php";
constexpr std::string_view kServerTime = "util/GetCountry.php";

}  // namespace

// Several operations share one path, such as the profile updates on kUpdateProfile, and differ
// only in the body they send. The array's size is part of its type, here and in the header, so a
// new row compiles only once both say 36. A new operation needs its row here before getUrl can
// find it.
const std::array<Service, 35> SERVICE_MAP = std::to_array<Service>({
    {TIME_API_JOIN_CLOSEST, REALTIMESERVER, kJoinClosest},
    {TIME_API_JOIN_AND_CREATE_ROOM, REALTIMESERVER, kJoinOrCreateRoom},
    {FETCH_ROOM_DETAILS_FROMID, REALTIMESERVER, kRoomOfClient},
    {FETCH_ROOM_DETAILS_FROMUSERID, REALTIMESERVER, kRoomOfUser},
    {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID, REALTIMESERVER, kRoomOfUser},
    {UPDATE_ROOM_DETAILS, REALTIMESERVER, kUpdateRoom},
    {UPDATE_ROOM_FORJOINCREATE_DETAILS, REALTIMESERVER, kUpdateRoom},
    {LEAVE_ROOM, REALTIMESERVER, kLeaveRoom},
    {LEAVE_GAME, REALTIMESERVER, kLeaveGame},
    {GET_MATCH_VERDICT, REALTIMESERVER, kMatchVerdict},
    {WELCOME_API, SERVER, kWelcome},
    {GET_PROFILE_API, SERVER, kGetProfile},
    {GET_PROFILE_FORJOINCREATE_API, SERVER, kGetProfile},
    {DELETE_PROFILE_API, SERVER, kDeleteProfile},
    {DELETE_PROFILE_API_DEBUG, SERVER, kDeleteProfile},
    {UPDATE_PROFILE_FBID, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_MATCH_DETAILS, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_FLAG, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_RUN_MATCHES, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_SAVE_BAG_DATA, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_ENERGY_DATA, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_FTUE_COMPLETED, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_UUID, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_DEVICE_CHANGE, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_COIN_TIMER, SERVER, kUpdateProfile},
    {UPDATE_PROFILE_NEW_USER_AD_COUNTER, SERVER, kUpdateProfile},
    {UPDATE_COUNTRY_CODE, SERVER, kUpdateProfile},
    {UPDATE_CHALLENGE_GLOBAL_LEADERBOARD, SERVER, kLeaderboard},
    {UPDATE_CHALLENGE_TODAY_LEADERBOARD, SERVER, kLeaderboard},
    {UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD, SERVER, kLeaderboard},
    {UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, SERVER, kLeaderboard},
    {STORE_DATA_API, SERVER, kStoreData},
    {FETCH_DATA_API, SERVER, kFetchData},
    {GET_TIME, SERVER, kServerTime},
});

// Searches the rows in order, so the first would win if a state were listed twice. The reference
// points into the constant table and stays valid for the whole run.
const Service& getUrl(HTTP_STATE state) {
    const auto found = std::ranges::find(SERVICE_MAP, state, &Service::state);
    if (found == SERVICE_MAP.end()) throw std::runtime_error("there is no such backend operation");
    return *found;
}

std::string getBaseURL(ENV_VEXMOOR env) {
    // Any value other than SERVER gets the realtime address, so a third environment would need a
    // case of its own here.
    return settings().text(env == SERVER ? "addresses.backend" : "addresses.realtime");
}

std::string getAbsoluteUrl(const Service& service) {
    const std::string appId = std::to_string(VexmoorConstants::AppId_HaldexService());
    // The placeholder is filled before the path is appended, so only the base address is searched
    // for it. With base "b/{0}/", id 7 and path "util/GetCountry.php" the result is
    // "b/7/util/GetCountry.php".
    return replaceAll(getBaseURL(service.env), "{0}", appId).append(service.path);
}

}  // namespace tallowby
