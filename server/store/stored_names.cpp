/*
 * Brings player names already in the database under the current name rule, first in the profiles'
 * JSON and then in the score rows, which carry their own copy. Names that already pass are left as
 * they are, so a repeated run rewrites only what still fails.
 */
#include "server/store/stored_names.h"

#include <SQLiteCpp/Transaction.h>

#include <nlohmann/json.hpp>

#include "names/name_rule.h"
#include "platform/json.h"
#include "server/store/database.h"

namespace tallowby::server {
namespace {

constexpr const char* kPlayerName = "playerName";

// A name of which the rule leaves nothing becomes the default one.
std::string mended(const std::string& name) {
    std::string underTheRule = playerNameFrom(name);
    return underTheRule.empty() ? std::string(kDefaultPlayerName) : underTheRule;
}

void mendProfiles(SQLite::Database& database) {
    auto rows = prepare(database, "SELECT user_id, attributes FROM profiles");
    while (rows.executeStep()) {
        Json attributes = parseJson(rows.getColumn(1).getString());
        const auto name = attributes.find(kPlayerName);
        // The type is checked before the text is read, as reading a non-string as one would throw.
        if (name == attributes.end() || !name->is_string() || isPlayerName(name->get<std::string>()))
            continue;
        *name = mended(name->get<std::string>());
        prepare(database, "UPDATE profiles SET attributes = ? WHERE user_id = ?", jsonText(attributes),
                rows.getColumn(0).getInt64())
            .exec();
    }
}

void mendScores(SQLite::Database& database) {
    // One update per distinct name covers every score row that bears it.
    auto rows = prepare(database, "SELECT DISTINCT name FROM scores");
    while (rows.executeStep()) {
        const std::string name = rows.getColumn(0).getString();
        if (isPlayerName(name)) continue;
        prepare(database, "UPDATE scores SET name = ? WHERE name = ?", mended(name), name).exec();
    }
}

}  // namespace

void mendStoredNames(SQLite::Database& database) {
    // If either step throws, the transaction's destructor rolls back both.
    SQLite::Transaction transaction(database);
    mendProfiles(database);
    mendScores(database);
    transaction.commit();
}

}  // namespace tallowby::server
