#pragma once

#include <SQLiteCpp/Database.h>

namespace tallowby::server {

/// Brings every name in the store under the name rule: those kept from before it, or written by
/// hand. One that shows nothing becomes the name of a player who gave none.
void mendStoredNames(SQLite::Database& database);

}  // namespace tallowby::server
