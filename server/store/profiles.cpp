#include "server/store/profiles.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "server/random.h"
#include "server/store/database.h"

namespace tallowby::server {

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

void Profiles::save(UserId user, const Json& attributes) {
    prepare(database_,
            "INSERT INTO profiles (user_id, social_id, attributes) VALUES (?, NULLIF(?, ''), ?) "
            "ON CONFLICT (user_id) DO UPDATE SET social_id = excluded.social_id, attributes = "
            "excluded.attributes",
            user, attributes.at("fb_id").get<std::string>(), jsonText(attributes))
        .exec();
}

void Profiles::remove(UserId user) {
    if (prepare(database_, "DELETE FROM profiles WHERE user_id = ?", user).exec() == 0) return;
    prepare(database_, "INSERT INTO deleted_profiles (user_id) VALUES (?)", user).exec();
}

}  // namespace tallowby::server
