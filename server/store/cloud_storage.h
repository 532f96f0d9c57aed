#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/user_id.h"

namespace SQLite {
class Database;
}

namespace tallowby::server {

struct StorageItem {
    std::string key;
    std::string data;
    std::string checksum;
};

/// Each profile's key-value storage.
class CloudStorage {
public:
    explicit CloudStorage(SQLite::Database& database) : database_(database) {}

    /// Starts at -1 and rises by one with each store, in step with the game's own count.
    int version(UserId user) const;
    void store(UserId user, const std::vector<StorageItem>& items);
    std::optional<StorageItem> fetch(UserId user, const std::string& key) const;

private:
    SQLite::Database& database_;
};

}  // namespace tallowby::server
