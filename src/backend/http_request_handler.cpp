/*
 * Decides whether a request goes out now, in what form, and what must be remembered if it does
 * not. New requests enter through addHttpRequest, and standing ones through sendStanding; both end
 * in post. It also asks for the server's time at the start and after each pause.
 */
#include "backend/http_request_handler.h"

#include "backend/cloud_storage.h"
#include "backend/requests/endpoints.h"
#include "backend/requests/request_bodies.h"
#include "backend/standing_updates.h"
#include "engine/app.h"
#include "platform/log.h"
#include "player/clocks/timer_rewards_engine.h"

namespace tallowby {

using enum HTTP_STATE;

HttpRequestHandler::HttpRequestHandler(Node& node) : Behaviour(node) {
    addHttpRequest(GET_TIME, nullptr);
    logDebug("##### NEW ####  WelComeAPI CALL HttpRequesandler");
}

void HttpRequestHandler::addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) {
    // Swapped before the mark is raised, so that the fetch is what stands, and not a store of bats
    // that are not this account's.
    if (state == STORE_DATA_API && !mayStoreCatalogue()) state = FETCH_DATA_API;
    // From now on, so that a body that cannot be built yet, a lost answer or a kill leaves it to send.
    if (isStandingUpdate(state)) raiseStanding(state);
    // A standing update held back here keeps its mark, but its callback is dropped.
    if (requestList.standing.holdsBack(state)) return;
    post(state, std::move(callback));
}

void HttpRequestHandler::sendStanding(HTTP_STATE state) {
    // Checked again, because the catalogue may have been disowned since the store was raised.
    if (state == STORE_DATA_API && !mayStoreCatalogue()) state = FETCH_DATA_API;
    post(state, nullptr);
}

void HttpRequestHandler::post(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) {
    try {
        const std::string url = getAbsoluteUrl(getUrl(state));
        // The URL and the body are built before request runs, so if either throws, nothing is
        // posted and no ticket is taken.
        requestList.request(url, state, buildRequestBody(state), std::move(callback));
    } catch (const std::exception& error) {
        logError("Exception {}: {} was not sent", error.what(), nameOf(state));
    }
}

void HttpRequestHandler::onFrame() {
    requestList.standing.watchNetwork(platform().network().reachable());
}

void HttpRequestHandler::onPause() {
    // The time must be fetched anew after a pause, which onResume does.
    isServerTimeisReady = false;
    GlobalTimer::SetInit();
}

void HttpRequestHandler::onResume() {
    addHttpRequest(GET_TIME, nullptr);
}

}  // namespace tallowby
