/*
 * Passes requests on to the backend client when there is one, and corrects the device clock by the
 * server's offset.
 */
#include "contracts/request_entry.h"

#include "engine/app.h"

namespace tallowby {

void addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) {
    RequestEntry* entry = RequestEntry::find();
    // An error while sending is logged and drops this request alone.
    if (entry) app().attempt([&] { entry->addHttpRequest(state, std::move(callback)); });
}

bool isServerTimeReady() {
    const RequestEntry* entry = RequestEntry::find();
    return entry && entry->isServerTimeisReady;
}

DateTime serverCorrectedNow() {
    // With a difference of 5000, a device time of 12:00:00 gives 12:00:05.
    return platform().clock().localNow().plusMillis(serverClock().DifferenceTime);
}

}  // namespace tallowby
