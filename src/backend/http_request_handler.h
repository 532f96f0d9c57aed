#pragma once

#include "contracts/request_entry.h"
#include "engine/actor.h"
#include "platform/codecs.h"
#include "platform/http_client.h"

namespace tallowby {

/// The backend client. It posts each operation at once, with no queue and no retry, hands the
/// replies on as they complete, and keeps the server's clock.
class HttpRequestHandler : public Behaviour, public RequestEntry, public Singleton<HttpRequestHandler> {
public:
    using Singleton<HttpRequestHandler>::find;
    using Singleton<HttpRequestHandler>::instance;

    explicit HttpRequestHandler(Node& node);

    void addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback) override;
    /// Applies a reply, whatever its HTTP status was. A malformed one is logged where it goes wrong,
    /// and what was applied before that stays.
    void responce(std::string_view json, HTTP_STATE state);

    static std::string ZipData(std::string_view text) { return zipText(text); }
    static std::string UnzipData(std::string_view bytes) { return unzipText(bytes); }
    static std::string getSHA1(std::string_view text) { return sha1Hex(text); }
    static std::string HexStringFromBytes(std::string_view bytes) { return hexText(bytes); }

    /// The profile that a social login found to own the social id.
    int FoundUserid = -1;
    /// The account has moved between this device and another.
    bool isDeviceChange = false;

private:
    void onPause() override;
    void onResume() override;

    Task apiRequest(WebRequest request, HTTP_STATE state);
    void handleTransportFailure(HTTP_STATE state);
    void applyServerTime(std::int64_t utcMillis);
    void ReCallServerTime();

    /// The latest request's listener, which hears of any request's failure.
    std::shared_ptr<HttpRequestCallback> imageCallback_;
    JobHandle timeRetry_;
    bool isReCallServerTime_ = false;
};

}  // namespace tallowby
