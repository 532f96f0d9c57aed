#pragma once

#include <optional>
#include <string>

#include "platform/json.h"
#include "server/user_id.h"

namespace SQLite {
class Database;
}

namespace tallowby::server {

/// The players' profiles: each a JSON object of attributes, kept as the game sent them.
class Profiles {
public:
    explicit Profiles(SQLite::Database& database) : database_(database) {}

    /// Random, so that an id issued by another server is unlikely to be someone's here.
    UserId unusedId() const;
    bool exists(UserId user) const;
    bool wasDeleted(UserId user) const;
    std::optional<UserId> ownerOfSocialId(const std::string& socialId) const;

    /// The profile must exist.
    Json attributes(UserId user) const;
    /// Creates the profile or replaces its attributes. Their "fb_id" must be nobody else's.
    void save(UserId user, const Json& attributes);
    /// Deletes the profile with its storage and scores, and remembers having done so.
    void remove(UserId user);

private:
    SQLite::Database& database_;
};

}  // namespace tallowby::server
