#include "backend/http_request_handler.h"

#include "backend/cloud_storage.h"
#include "backend/requests/endpoints.h"
#include "backend/requests/request_bodies.h"
#include "platform/log.h"
#include "player/clocks/timer_rewards_engine.h"

namespace tallowby {

using enum HTTP_STATE;

HttpRequestHandler::HttpRequestHandler(Node& node) : Behaviour(node) {
    addHttpRequest(GET_TIME, nullptr);
    logDebug("##### NEW ####  WelComeAPI CALL HttpRequesandler");
}

void HttpRequestHandler::addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) {
    if (state == STORE_DATA_API && !beginCatalogueStore()) state = FETCH_DATA_API;
    try {
        const std::string url = getAbsoluteUrl(getUrl(state));
        requestList.request(url, state, buildRequestBody(state), std::move(callback));
    } catch (const std::exception& error) {
        logError("Exception {}: {} was not sent", error.what(), nameOf(state));
    }
}

void HttpRequestHandler::onPause() {
    isServerTimeisReady = false;
    GlobalTimer::SetInit();
}

void HttpRequestHandler::onResume() {
    addHttpRequest(GET_TIME, nullptr);
}

}  // namespace tallowby
