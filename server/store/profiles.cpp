/*
 * Reads and writes accounts through short prepared statements, one row in profiles being the root
 * of each. Versions and takeover grants sit in tables that refer to that row, so save has to come
 * before setVersion or grantTakeover, and deleting the row clears them by cascade. Deleted ids are
 * kept in a table without such a reference, which lets them outlast the profile.
 */
#include "server/store/profiles.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "server/random.h"
#include "server/store/database.h"

namespace tallowby::server {

Profiles::Profiles(SQLite::Database& database) : database_(database) {}

// Deleted ids are passed over too, so a new player never gets one. Nothing reserves the id until
// save writes it.
UserId Profiles::unusedId() const {
    for (;;) {
        const auto user = static_cast<UserId>(unguessable(std::numeric_limits<UserId>::max()));
        if (!exists(user) && !wasDeleted(user)) return user;
    }
}

bool Profiles::exists(UserId user) const {
    return prepare(database_, "SELECT 1 FROM profiles WHERE user_id = ?", user).executeStep();
}

bool Profiles::wasDeleted(UserId user) const {
    return prepare(database_, "SELECT 1 FROM deleted_profiles WHERE user_id = ?", user).executeStep();
}

std::optional<UserId> Profiles::ownerOfSocialId(const std::string& socialId) const {
    auto row = prepare(database_, "SELECT user_id FROM profiles WHERE social_id = ?", socialId);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getInt();
}

Json Profiles::attributes(UserId user) const {
    auto row = prepare(database_, "SELECT attributes FROM profiles WHERE user_id = ?", user);
    row.executeStep();
    return parseJson(row.getColumn(0).getString());
}

// An empty "fb_id" is stored as NULL, since the unique column admits many NULLs but only one empty
// string. A missing or non-string "fb_id" throws before anything is written. The row is updated in
// place because REPLACE would delete it first and cascade to the player's storage and scores.
void Profiles::save(UserId user, const Json& attributes) {
    prepare(database_,
            "INSERT INTO profiles (user_id, social_id, attributes) VALUES (?, NULLIF(?, ''), ?) "
            "ON CONFLICT (user_id) DO UPDATE SET social_id = excluded.social_id, attributes = "
            "excluded.attributes",
            user, attributes.at("fb_id").get<std::string>(), jsonText(attributes))
        .exec();
}

void Profiles::remove(UserId user) {
    // No row deleted means no such profile, so the id is not recorded as deleted, and a repeated
    // call does nothing.
    if (prepare(database_, "DELETE FROM profiles WHERE user_id = ?", user).exec() == 0) return;
    prepare(database_, "INSERT INTO deleted_profiles (user_id) VALUES (?)", user).exec();
}

std::string Profiles::ownerDevice(UserId user) const {
    // A missing or non-string "unique_id" gives an empty string instead of throwing.
    const Json owner = attributes(user).value("unique_id", Json(""));
    return owner.is_string() ? owner.get<std::string>() : "";
}

int Profiles::version(UserId user) const {
    auto row = prepare(database_, "SELECT version FROM account_versions WHERE user_id = ?", user);
    return row.executeStep() ? row.getColumn(0).getInt() : kVersionUnknown;
}

void Profiles::setVersion(UserId user, int version) {
    prepare(database_, "REPLACE INTO account_versions (user_id, version) VALUES (?, ?)", user, version)
        .exec();
}

void Profiles::grantTakeover(UserId user, const std::string& device) {
    // Granting the same device twice leaves a single row.
    prepare(database_, "INSERT OR IGNORE INTO takeover_grants (user_id, device_id) VALUES (?, ?)", user,
            device)
        .exec();
}

bool Profiles::mayTakeOver(UserId user, const std::string& device) const {
    return prepare(database_, "SELECT 1 FROM takeover_grants WHERE user_id = ? AND device_id = ?", user,
                   device)
        .executeStep();
}

void Profiles::endTakeovers(UserId user) {
    prepare(database_, "DELETE FROM takeover_grants WHERE user_id = ?", user).exec();
}

}  // namespace tallowby::server
