#include "backend/http_request_handler.h"

#include "backend/cloud_storage.h"
#include "backend/requests/endpoints.h"
#include "backend/requests/request_bodies.h"
#include "backend/standing_updates.h"
#include "engine/app.h"
#include "platform/log.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {

using enum HTTP_STATE;

namespace {

/// An update names the player by the backend's id, so before the welcome has given one it could only
/// be refused. It stands, and goes once the welcome is through. The social login's own update is
/// the exception: its answer ends a wait that the player sees.
bool waitsForRegistration(HTTP_STATE state) {
    return isStandingUpdate(state) && state != UPDATE_PROFILE_FBID &&
           !PlayerProfileManager::instance().isUserPresent();
}

}  // namespace

HttpRequestHandler::HttpRequestHandler(Node& node) : Behaviour(node) {
    addHttpRequest(GET_TIME, nullptr);
    logDebug("##### NEW ####  WelComeAPI CALL HttpRequesandler");
}

void HttpRequestHandler::addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) {
    if (state == STORE_DATA_API && !mayStoreCatalogue()) state = FETCH_DATA_API;
    // From now on, so that a body that cannot be built yet, a lost answer or a kill leaves it to send.
    if (isStandingUpdate(state)) raiseStanding(state);
    if (waitsForRegistration(state))
        return logDebug("{} waits until the backend knows the player", nameOf(state));
    try {
        const std::string url = getAbsoluteUrl(getUrl(state));
        requestList.request(url, state, buildRequestBody(state), std::move(callback));
    } catch (const std::exception& error) {
        logError("Exception {}: {} was not sent", error.what(), nameOf(state));
    }
}

void HttpRequestHandler::onFrame() {
    requestList.standing.watchNetwork(platform().network().reachable());
}

void HttpRequestHandler::onPause() {
    isServerTimeisReady = false;
    GlobalTimer::SetInit();
}

void HttpRequestHandler::onResume() {
    addHttpRequest(GET_TIME, nullptr);
}

}  // namespace tallowby
