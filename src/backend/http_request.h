#pragma once

#include "backend/standing_updates.h"
#include "contracts/request_entry.h"
#include "engine/owner.h"
#include "platform/http_client.h"

namespace tallowby {

class JsonObject;

/// The transport. It posts each request at once and hands the replies on as they complete. There is
/// no queue: what is asked for again goes on its pace (see retry_pace.h), the updates as they stand.
class HttpRequest : private Owner {
public:
    void request(const std::string& url, HTTP_STATE state, const JsonObject& body,
                 std::shared_ptr<HttpRequestCallback> callback);
    /// Applies a reply, whatever its HTTP status was. A malformed one is logged where it goes wrong,
    /// and what was applied before that stays. True when the backend took the request and its reply
    /// was applied to the end.
    bool responce(std::string_view json, HTTP_STATE state);

    /// The profile that a social login found to own the social id.
    int FoundUserid = -1;
    StandingUpdates standing;
    /// A room that the backend refuses is asked for again on this.
    RetryPace refusedRoom{pace::kRefusedRoom};
    /// A verdict that the server has not yet reached, or that went unanswered, is asked for on this.
    RetryPace verdictPace{pace::kStanding};

private:
    Task apiRequest(WebRequest post, HTTP_STATE state, int ticket);
    void handleTransportFailure(HTTP_STATE state);

    /// The latest request's listener, which hears of any request's failure.
    std::shared_ptr<HttpRequestCallback> imageCallback_;
};

}  // namespace tallowby
