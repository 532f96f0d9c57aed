#pragma once

#include "platform/json_reader.h"

namespace tallowby {

/// The reasons of a refusal that the game acts on.
namespace refusal {
inline constexpr int kSocialIdTaken = 208;
inline constexpr int kProfileDeleted = 209;
inline constexpr int kNoRoom = 210;
/// A change to an account that another device holds.
inline constexpr int kHeldElsewhere = 211;
}  // namespace refusal

/// The envelope of every reply but the server's time. Reading what is missing or malformed throws,
/// which ends the handling of the reply.
struct Reply {
    explicit Reply(JsonReader object) : root(std::move(object)), result(root["Result"].text()) {}

    bool accepted() const { return result == "OK"; }
    int code() const { return root["Code"].integer(); }
    JsonReader data() const { return root["Data"]; }
    /// The backend's words for a refusal, when it gave any.
    std::string reason() const {
        const auto message = root.find("Message");
        return message ? message->text() : "no reason given";
    }

    JsonReader root;
    std::string result;
};

}  // namespace tallowby
