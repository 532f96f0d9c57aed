/*
 * Turns a refusal into the body and the HTTP response that the game receives.
 */
#include "server/api/refusal.h"

#include <nlohmann/json.hpp>

#include "server/api/envelope.h"

namespace tallowby::server {

Refusal Refusal::socialIdTaken(UserId owner) {
    Refusal refusal(Code::SocialIdTaken, "that social id belongs to another profile");
    refusal.userIdFound_ = owner;
    return refusal;
}

Json Refusal::reply() const {
    Json reply = refused(code_, what());
    // Only socialIdTaken sets this id; for other codes it stays -1 and is left out.
    if (code_ == Code::SocialIdTaken) reply["User Id Found"] = userIdFound_;
    return reply;
}

Response Refusal::response() const {
    Response response = jsonResponse(reply());
    // Lower codes are read from the body alone: 211 goes out with status 200, while 404 is also
    // the status.
    if (code_ >= Code::Malformed) response.status = static_cast<int>(code_);
    return response;
}

}  // namespace tallowby::server
