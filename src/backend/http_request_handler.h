#pragma once

#include "backend/http_request.h"
#include "engine/actor.h"
#include "platform/codecs.h"

namespace tallowby {

/// The backend client. It builds an operation's address and body within the call, for its transport
/// to post, and asks for the server's time at the start and on each resume. An update stands until
/// the backend has taken it (see standing_updates.h).
class HttpRequestHandler : public Behaviour, public RequestEntry, public Singleton<HttpRequestHandler> {
public:
    using Singleton<HttpRequestHandler>::find;
    using Singleton<HttpRequestHandler>::instance;

    explicit HttpRequestHandler(Node& node);

    void addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) override;
    /// Sends again an update that stands, which has not changed since it last went out.
    void sendStanding(HTTP_STATE state);

    static std::string ZipData(std::string_view text) { return zipText(text); }
    static std::string UnzipData(std::string_view bytes) { return unzipText(bytes); }
    static std::string getSHA1(std::string_view text) { return sha1Hex(text); }
    static std::string HexStringFromBytes(std::string_view bytes) { return hexText(bytes); }

    /// The one transport that every request goes through.
    HttpRequest requestList;
    /// The account has moved between this device and another.
    bool isDeviceChange = false;

private:
    void post(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback);
    void onFrame() override;
    void onPause() override;
    void onResume() override;
};

}  // namespace tallowby
