#include "server/store/database.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "server/store/stored_names.h"

namespace tallowby::server {
namespace {

constexpr int kBusyTimeoutMillis = 2000;

// With WAL, NORMAL hands every commit to the operating system before the reply goes out, so it
// survives a kill, without making the relay wait for the disk.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS profiles (
        user_id         INTEGER PRIMARY KEY,
        social_id       TEXT UNIQUE,
        attributes      TEXT NOT NULL,
        storage_version INTEGER NOT NULL DEFAULT -1
    );
    CREATE TABLE IF NOT EXISTS deleted_profiles (
        user_id INTEGER PRIMARY KEY
    );
    CREATE TABLE IF NOT EXISTS storage (
        user_id  INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        key      TEXT NOT NULL,
        data     TEXT NOT NULL,
        checksum TEXT NOT NULL,
        PRIMARY KEY (user_id, key)
    );
    CREATE TABLE IF NOT EXISTS scores (
        reached INTEGER PRIMARY KEY AUTOINCREMENT,
        board   INTEGER NOT NULL,
        day     INTEGER NOT NULL,
        user_id INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        name    TEXT NOT NULL,
        value   INTEGER NOT NULL,
        UNIQUE (user_id, board, day)
    );
    CREATE INDEX IF NOT EXISTS standings ON scores (board, day, value DESC, reached);
    CREATE TABLE IF NOT EXISTS booked_reports (
        board   INTEGER NOT NULL,
        day     INTEGER NOT NULL,
        user_id INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        report  TEXT NOT NULL,
        PRIMARY KEY (board, day, user_id, report)
    );
)";

}  // namespace

SQLite::Database openDatabase(const std::string& dataDir) {
    const auto path = std::filesystem::path(dataDir) / "server.db";
    try {
        std::filesystem::create_directories(dataDir);
        SQLite::Database database(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                  kBusyTimeoutMillis);
        database.exec(kSchema);
        mendStoredNames(database);
        return database;
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("cannot open the server's database {}: {}", path.string(), error.what()));
    }
}

}  // namespace tallowby::server
