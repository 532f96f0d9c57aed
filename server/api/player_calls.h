#pragma once

#include <memory>

#include "platform/json.h"
#include "server/store/cloud_storage.h"
#include "server/store/leaderboards.h"
#include "server/store/profiles.h"

namespace tallowby {
class Clock;
}

namespace tallowby::server {

class Fields;

/// The calls on what is kept of a player: profile, storage and scores. Each returns its reply or
/// throws a Refusal, and expects to run inside a transaction.
class PlayerCalls {
public:
    PlayerCalls(SQLite::Database& database, const Clock& clock, Json configuration);

    Json welcome(const Fields& request);
    Json getProfile(const Fields& request);
    Json updateProfile(const Fields& request);
    Json deleteProfile(const Fields& request);
    Json storeData(const Fields& request);
    Json fetchData(const Fields& request);
    Json updateAndGetLeaderboard(const Fields& request);

private:
    UserId registerNewPlayer(const Fields& request);
    void admit(UserId user, const std::string& device);
    /// Refuses with 211 a change from any device but the one that holds the account.
    void requireHolder(UserId user, const Fields& request) const;
    void requireExisting(UserId user) const;
    Json acceptedChange(UserId user, const Fields& request);
    Json profileOf(UserId user) const;

    Profiles profiles_;
    CloudStorage storage_;
    Leaderboards leaderboards_;
    const Clock& clock_;
    std::shared_ptr<const Json> configuration_;
};

}  // namespace tallowby::server
