/*
 * Keeps each user's items in the database as data with a checksum, next to a version number in the
 * user's profile that goes up with each store.
 */
#include "server/store/cloud_storage.h"

#include "server/store/database.h"

namespace tallowby::server {

int CloudStorage::version(UserId user) const {
    auto row = prepare(database_, "SELECT storage_version FROM profiles WHERE user_id = ?", user);
    // Expects the user to have a profile row, as the step's result is not looked at.
    row.executeStep();
    return row.getColumn(0).getInt();
}

void CloudStorage::store(UserId user, const std::vector<StorageItem>& items) {
    for (const StorageItem& item : items) {
        prepare(database_, "REPLACE INTO storage (user_id, key, data, checksum) VALUES (?, ?, ?, ?)", user,
                item.key, item.data, item.checksum)
            .exec();
    }
    // Goes up by one for each call, however many items it brought: three items take version 4 to
    // 5.
    prepare(database_, "UPDATE profiles SET storage_version = storage_version + 1 WHERE user_id = ?", user)
        .exec();
}

std::optional<StorageItem> CloudStorage::fetch(UserId user, const std::string& key) const {
    auto row =
        prepare(database_, "SELECT data, checksum FROM storage WHERE user_id = ? AND key = ?", user, key);
    if (!row.executeStep()) return std::nullopt;
    return StorageItem{key, row.getColumn(0).getString(), row.getColumn(1).getString()};
}

}  // namespace tallowby::server
