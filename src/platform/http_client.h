#pragma once

#include <optional>
#include <string>

#include "platform/pending.h"

namespace tallowby {

struct WebRequest {
    std::string url;
    /// With a body the request is a POST of JSON, without one a GET.
    std::optional<std::string> jsonBody{};
    /// Counted on the platform's clock; 0 waits for ever.
    double timeoutSeconds = 0;
};

struct WebReply {
    /// Why no reply came at all; empty when one did, whatever its status.
    std::string transportError{};
    int status = 0;
    std::string body{};

    bool transportFailed() const { return !transportError.empty(); }
    /// A reply came, and its status is no HTTP error.
    bool ok() const { return !transportFailed() && status < 400; }
    std::string errorText() const {
        return transportFailed() ? transportError : "HTTP " + std::to_string(status);
    }
};

/// Asynchronous HTTP and HTTPS. Replies are delivered while the frame loop polls the platform.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual Pending<WebReply> send(const WebRequest& request) = 0;
};

}  // namespace tallowby
