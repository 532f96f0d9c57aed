#pragma once

#include <stdexcept>
#include <string>

#include "platform/json.h"
#include "server/http.h"
#include "server/user_id.h"

namespace tallowby::server {

/// A reply's "Code". The game acts on the first four; the others are also the HTTP status.
enum class Code {
    SocialIdTaken = 208,
    /// Inside a welcome reply this makes the game wipe itself.
    ProfileDeleted = 209,
    NoRoom = 210,
    /// A change to an account from a device other than the one that holds it.
    HeldElsewhere = 211,
    /// The match asked about is still being played, or waited for.
    NotYetJudged = 212,
    Malformed = 400,
    WrongKey = 401,
    Unknown = 404,
    TooLarge = 413,
    Failed = 500,
};

/// Thrown to turn a request down. Whatever the request had changed by then is rolled back.
class Refusal : public std::runtime_error {
public:
    Refusal(Code code, const std::string& reason) : std::runtime_error(reason), code_(code) {}

    static Refusal socialIdTaken(UserId owner);

    /// The refusal's body alone, for a call that has to keep what it did before refusing.
    Json reply() const;
    Response response() const;

private:
    Code code_;
    UserId userIdFound_ = -1;
};

}  // namespace tallowby::server
