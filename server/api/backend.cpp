/*
 * Takes an HTTP request from its raw target and body to a JSON reply. The time query is answered
 * first; any other request needs the call prefix, a JSON object as its body and matching
 * credentials before its path is looked up. Room calls run directly, player calls inside a
 * database transaction. Failures travel as exceptions up to answer, which turns them into error
 * replies.
 */
#include "server/api/backend.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/log.h"
#include "server/api/configuration.h"
#include "server/api/envelope.h"
#include "server/api/fields.h"
#include "server/rooms/rooms.h"

namespace tallowby::server {
namespace {

constexpr std::string_view kTimePath = "/util/GetCountry.php";
constexpr std::string_view kCallPrefix = "/com/haldex/api/client/";

// Ties the rest of a path, after kCallPrefix, to a member function. It is a template because
// pointers to members of PlayerCalls and of RoomCalls are different types.
template <class Calls>
struct Route {
    std::string_view path;
    Json (Calls::*call)(const Fields&);
};

constexpr auto kPlayerRoutes = std::to_array<Route<PlayerCalls>>({
    {"profile/WelcomeAPI.php", &PlayerCalls::welcome},
    {"profile/GetProfile.php", &PlayerCalls::getProfile},
    {"profile/UpdateProfile.php", &PlayerCalls::updateProfile},
    {"profile/DeleteProfile.php", &PlayerCalls::deleteProfile},
    {"storage/StoreData.php", &PlayerCalls::storeData},
    {"storage/FetchDataMultiple.php", &PlayerCalls::fetchData},
    {"leaderboard/UpdateAndGetLeaderboard.php", &PlayerCalls::updateAndGetLeaderboard},
});

constexpr auto kRoomRoutes = std::to_array<Route<RoomCalls>>({
    {"realtime/JoinClosest.php", &RoomCalls::joinClosest},
    {"realtime/JoinOrCreateRoom.php", &RoomCalls::joinOrCreate},
    {"realtime/FetchRoomsDetailsFromId.php", &RoomCalls::detailsOfClient},
    {"realtime/FetchRoomsDetailsFromUserId.php", &RoomCalls::detailsOfUser},
    {"realtime/UpdateRoomDetails.php", &RoomCalls::updateDetails},
    {"realtime/MatchVerdict.php", &RoomCalls::verdict},
});

// Leaving stays out of kRoomRoutes because it takes the respond callback and may answer later,
// whereas a Route's call has to return its reply.
bool isLeave(std::string_view path) {
    return path == "realtime/LeaveRoom.php" || path == "realtime/LeaveGame.php";
}

// Gives a null member pointer when no route matches, which the caller must test before calling
// through it. The comparison is exact, so a query string after the path also means no match.
template <class Calls, std::size_t kCount>
auto findCall(const std::array<Route<Calls>, kCount>& routes, std::string_view path) {
    const auto found = std::ranges::find(routes, path, &Route<Calls>::path);
    return found == routes.end() ? nullptr : found->call;
}

Json parseBody(const std::string& body) {
    try {
        return parseJson(body);
    } catch (const std::exception&) {
        // Without this translation answer would treat a parse error as the server's own failure
        // and send 500 instead of 400.
        throw Refusal(Code::Malformed, "the body is not JSON");
    }
}

Refusal unknownCall() {
    return {Code::Unknown, "there is no such call"};
}

}  // namespace

// Members are built in the order the header declares them: store_ before the two that take its
// database, and referee_ before rooms_. Moving those declarations would hand out references to
// members that do not exist yet.
Backend::Backend(const LocalServer::Options& options, Rooms& rooms)
    : clock_(options.clock),
      appId_(options.settings.integer("backend.appId")),
      secretKey_(options.settings.text("backend.secretKey")),
      store_(options.dataDir, options.clock),
      referee_(store_.database(), options.clock),
      players_(store_.database(), options.clock, loadServerConfiguration(options.assets)),
      rooms_(rooms, referee_) {
    rooms.watch(referee_);
}

void Backend::answer(const Request& request, const Respond& respond) {
    try {
        dispatch(request, respond);
    } catch (const Refusal& refusal) {
        respond(refusal.response());
    } catch (const std::exception& error) {
        logError("server: {} failed: {}", request.target, error.what());
        respond(Refusal(Code::Failed, "the server could not do that").response());
    }
}

void Backend::dispatch(const Request& request, const Respond& respond) {
    if (request.target == kTimePath) return respond(jsonResponse({{"Time", clock_.utcMillis()}}));
    if (!request.target.starts_with(kCallPrefix)) throw unknownCall();

    const auto path = std::string_view(request.target).substr(kCallPrefix.size());
    const Json body = parseBody(request.body);
    const Fields fields(body);
    checkCredentials(fields);

    if (isLeave(path)) return rooms_.leave(fields, respond);
    if (const auto call = findCall(kRoomRoutes, path)) return respond(jsonResponse((rooms_.*call)(fields)));

    const auto call = findCall(kPlayerRoutes, path);
    if (!call) throw unknownCall();
    // Rolls back on destruction unless committed, so a call that throws leaves the store as it
    // was. That is why updateProfile returns its 208 as a reply: the takeover it granted must be
    // committed.
    SQLite::Transaction transaction(store_.database());
    const Json reply = (players_.*call)(fields);
    transaction.commit();
    // Sent after the commit, so a commit that throws is reported as a failure and not as success.
    respond(jsonResponse(reply));
}

// A missing or mistyped appId is refused by Fields with 400; a well-formed one that differs gives
// 401 before secretKey is even read.
void Backend::checkCredentials(const Fields& request) const {
    if (request.integer("appId") != appId_ || request.text("secretKey") != secretKey_) {
        throw Refusal(Code::WrongKey, "wrong application id or secret key");
    }
}

}  // namespace tallowby::server
