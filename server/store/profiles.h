#pragma once

#include <optional>
#include <string>

#include "platform/json.h"
#include "server/user_id.h"

namespace SQLite {
class Database;
}

namespace tallowby::server {

/// The players' profiles: each a JSON object of attributes, kept as the game sent them, with the
/// account's version and the devices that may take it over.
class Profiles {
public:
    /// The version of an account that this server has known only since it came back to it.
    static constexpr int kVersionUnknown = 0;
    /// The version of an account that a welcome has just registered.
    static constexpr int kVersionRegistered = 1;

    /// Creates the tables of its own that are missing.
    explicit Profiles(SQLite::Database& database);

    /// Random, so that an id issued by another server is unlikely to be someone's here.
    UserId unusedId() const;
    bool exists(UserId user) const;
    bool wasDeleted(UserId user) const;
    std::optional<UserId> ownerOfSocialId(const std::string& socialId) const;

    /// The profile must exist.
    Json attributes(UserId user) const;
    /// Creates the profile or replaces its attributes. Their "fb_id" must be nobody else's.
    void save(UserId user, const Json& attributes);
    /// Deletes the profile with its storage, scores, version and grants, and remembers having done so.
    void remove(UserId user);

    /// The device that holds the account: the "unique_id" that it was registered or taken over with.
    std::string ownerDevice(UserId user) const;

    /// A profile from before versions were kept counts as unknown, so its device sends it whole.
    int version(UserId user) const;
    void setVersion(UserId user, int version);

    /// A device that was refused the account's social id may take the account over, once.
    void grantTakeover(UserId user, const std::string& device);
    bool mayTakeOver(UserId user, const std::string& device) const;
    void endTakeovers(UserId user);

private:
    SQLite::Database& database_;
};

}  // namespace tallowby::server
