#pragma once

#include <memory>

#include "contracts/http_state.h"
#include "engine/registry.h"
#include "platform/clock.h"

namespace tallowby {

class Picture;

/// An optional listener of a request.
class HttpRequestCallback {
public:
    virtual ~HttpRequestCallback() = default;

    virtual void ImageDownloaded(const Picture&) {}
    virtual void Failed() {}
};

/// The backend client, as the layers below it see it.
class RequestEntry : public Singleton<RequestEntry> {
public:
    virtual ~RequestEntry() = default;

    virtual void addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) = 0;

    /// True from each server-time reply until the app is next paused.
    bool isServerTimeisReady = false;
};

/// Sends an operation, whose body is built from the live values within this call. Its effect comes
/// back only through the reply handler. Does nothing while there is no backend client.
void addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback = nullptr);

struct ServerClock {
    /// Server time minus device time in milliseconds; 0 until the first server-time reply.
    double DifferenceTime = 0;
};

inline ServerClock& serverClock() {
    return runWide<ServerClock>();
}

bool isServerTimeReady();
/// The device's local time, corrected by the server's clock.
DateTime serverCorrectedNow();

}  // namespace tallowby
