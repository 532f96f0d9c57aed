/*
 * Posts requests and carries each one to its end. request starts the coroutine apiRequest, which
 * waits for the transfer and then goes one of two ways: a reply is applied by responce, and a
 * transport failure goes to handleTransportFailure. Either way StandingUpdates is told last, with
 * the ticket it gave when the request was posted. Several requests may be under way at once, yet
 * they share a single listener.
 */
#include "backend/http_request.h"

#include "backend/leaderboard/board_calls.h"
#include "backend/replies/dispatch.h"
#include "backend/replies/reply_shape.h"
#include "backend/replies/welcome_sync.h"
#include "backend/requests/request_bodies.h"
#include "backend/rooms/match_verdict.h"
#include "contracts/menu.h"
#include "engine/app.h"
#include "platform/json_reader.h"
#include "player/clocks/timer_rewards_engine.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

constexpr double kTimeoutSeconds = 15;
/// The last moment that a date-time text can spell: the end of the year 9999.
constexpr std::int64_t kLatestUtcMillis = 253'402'300'799'999;
/// The welcome, the longest reply, takes about 20 KiB: this leaves room for any configuration.
constexpr std::size_t kLongestReplyBytes = 256 * 1024;

void applyServerTime(std::int64_t utcMillis) {
    // The range is checked before anything is changed, so a bad time leaves the clock as it was.
    if (utcMillis < 0 || utcMillis > kLatestUtcMillis) throw std::runtime_error("\"Time\" is not a date");
    // Milliseconds to add to the device's clock: a server at 10,000 and a device at 8,500 give
    // 1,500. A device that runs ahead gets a negative number.
    serverClock().DifferenceTime = static_cast<double>(utcMillis - platform().clock().utcMillis());
    RequestEntry::instance().isServerTimeisReady = true;
    TimerRewardsEngine::instance().ReInit();
}

}  // namespace

void HttpRequest::request(const std::string& url, HTTP_STATE state, const JsonObject& body,
                          std::shared_ptr<HttpRequestCallback> callback) {
    logDebug("{} {}    {}", nameOf(state), withoutSecret(body), url);
    // Replaced even by null, so a request without a listener also silences the one before it.
    imageCallback_ = std::move(callback);
    start(apiRequest({url, body.text(), kTimeoutSeconds}, state, standing.posting(state)));
}

// The request is taken by value because the coroutine outlives the call that started it.
Task HttpRequest::apiRequest(WebRequest post, HTTP_STATE state, int ticket) {
    auto transfer = platform().http().send(post);
    const WebReply reply = co_await transfer;
    if (reply.transportFailed()) {
        logDebug("Intenet error  :  {}", reply.transportError);
        handleTransportFailure(state);
        standing.unanswered(state, ticket);
    } else {
        // A refused or malformed reply still counts as answered, with accepted false; only a
        // transport failure counts as unanswered.
        const bool accepted = responce(reply.body, state);
        standing.answered(state, ticket, accepted);
    }
}

// Checks length, syntax and shape in that order before anything is applied. Whatever throws, here
// or in the handlers, ends in the catch below and returns false, so no exception derived from
// std::exception reaches the coroutine.
bool HttpRequest::responce(std::string_view json, HTTP_STATE state) {
    logDebug("Json  Data  :    {}", nameOf(state));
    try {
        if (json.size() > kLongestReplyBytes) throw std::runtime_error("the reply is too long");
        const JsonReader root = JsonReader::parse(json);
        requireWholeReply(state, root);
        // The time is the one reply handled here; all others go to dispatchReply, whose result
        // tells whether the backend accepted.
        if (state != GET_TIME) return dispatchReply(state, root, *this);
        applyServerTime(root["Time"].int64());
        return true;
    } catch (const std::exception& error) {
        logError("The reply to {} was dropped: {}", nameOf(state), error.what());
        // Nothing else would ever close the loading panel that waits for this one.
        if (state == DELETE_PROFILE_API_DEBUG) menuRequests().DeActive_LoadingPanel.raise();
        if (state == WELCOME_API) reportUnreadableWelcome();
        return false;
    }
}

// Tells whoever waits for this request that no reply came. Each state either has its own way of
// reporting, shares the listener, or falls to the default and reports nothing here; the caller
// notes the failure in StandingUpdates in every case.
void HttpRequest::handleTransportFailure(HTTP_STATE state) {
    switch (state) {
        case GET_MATCH_VERDICT: return followUnansweredVerdict();
        case WELCOME_API: return reportFailedWelcome();
        case UPDATE_PROFILE_FBID: return menuRequests().AdLoadingpanel.raise(false);
        case UPDATE_CHALLENGE_GLOBAL_LEADERBOARD:
        case UPDATE_CHALLENGE_TODAY_LEADERBOARD: return reportBoardFailure(state);
        case DELETE_PROFILE_API_DEBUG:
            logDebug("##### NEW ####  DeActive_LoadingPanel Error HttpRequest ");
            return menuRequests().DeActive_LoadingPanel.raise();
        case TIME_API_JOIN_AND_CREATE_ROOM:
        case GET_PROFILE_API:
        case STORE_DATA_API:
        case FETCH_DATA_API:
        case UPDATE_PROFILE_ENERGY_DATA:
        case UPDATE_PROFILE_FTUE_COMPLETED:
        case FETCH_ROOM_DETAILS_FROMUSERID:
        case FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID:
        case GET_PROFILE_FORJOINCREATE_API:
        case UPDATE_PROFILE_COIN_TIMER:
        case UPDATE_PROFILE_NEW_USER_AD_COUNTER:
        case UPDATE_COUNTRY_CODE:
            // A copy, because the listener may send a request, which replaces it.
            if (const auto listener = imageCallback_) listener->Failed();
            return;
        default: return;
    }
}

}  // namespace tallowby
