#include "server/store/database.h"

#include <SQLiteCpp/Backup.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/log.h"
#include "server/store/examination.h"
#include "server/store/stored_names.h"

namespace tallowby::server {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMillis = 2000;
/// SQLite's own default, which a commit hook of one's own replaces.
constexpr int kCheckpointPages = 1000;
/// Copies come at most this often, and take at most a fiftieth of the server's time however large
/// the database grows. What a copy lacks, the devices that hold those accounts send back.
constexpr double kLeastSecondsBetweenCopies = 1;
constexpr double kTimeBetweenCopiesPerCopyTime = 50;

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
    CREATE TABLE IF NOT EXISTS account_versions (
        user_id INTEGER PRIMARY KEY REFERENCES profiles ON DELETE CASCADE,
        version INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS matches (
        id      TEXT PRIMARY KEY,
        room    TEXT NOT NULL,
        current INTEGER NOT NULL,
        record  TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS current_matches ON matches (current);
    CREATE TABLE IF NOT EXISTS takeover_grants (
        user_id   INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
        device_id TEXT NOT NULL,
        PRIMARY KEY (user_id, device_id)
    );
)";

/// As the game keeps a damaged file: under a name of its own beside it, with SQLite's log and index.
std::string setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    fs::rename(path, aside);
    for (const char* companion : {"-wal", "-shm"}) {
        if (fs::exists(path + companion)) fs::rename(path + companion, aside + companion);
    }
    return aside;
}

std::string stateOf(const Examination& found) {
    if (found.verdict == Examination::Verdict::Damaged)
        return fmt::format("it is damaged ({})", found.reason);
    if (found.verdict == Examination::Verdict::Missing) return "it is missing or empty";
    return "it holds no account";
}

}  // namespace

Store::Paths::Paths(const std::string& dataDir)
    : database((fs::path(dataDir) / "server.db").string()),
      previous(database + ".previous"),
      seal(database + ".seal") {}

Store::Store(const std::string& dataDir, const Clock& clock) : paths_(dataDir), clock_(clock) {
    try {
        fs::create_directories(dataDir);
        startFromSoundFile();
        open();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("cannot open the server's database {}: {}", paths_.database, error.what()));
    }
}

Store::~Store() {
    try {
        close();
    } catch (const std::exception& error) {
        logError("server: could not close its database {} cleanly: {}", paths_.database, error.what());
    }
}

void Store::startFromSoundFile() {
    const Examination found = examine(paths_.database, kSchema, paths_.seal);
    if (found.sound() && found.accounts != 0) return;
    const Examination copy = examine(paths_.previous, kSchema);
    const bool damaged = found.verdict == Examination::Verdict::Damaged;
    if (copy.sound() && (damaged || copy.accounts > 0)) return startFromCopy(stateOf(found), copy.accounts);
    if (copy.verdict == Examination::Verdict::Damaged) {
        throw std::runtime_error(fmt::format("{}, and its last good copy {} is damaged too ({})",
                                             stateOf(found), paths_.previous, copy.reason));
    }
    if (damaged) {
        throw std::runtime_error(fmt::format("{}, and there is no last good copy {} to start from",
                                             stateOf(found), paths_.previous));
    }
}

void Store::startFromCopy(const std::string& state, std::int64_t accounts) {
    const std::string aside = fs::exists(paths_.database) ? setAside(paths_.database) : "";
    fs::copy_file(paths_.previous, paths_.database);
    logError("server: its database {}: {}{}; it starts from its last good copy {}, which holds {} accounts",
             paths_.database, state, aside.empty() ? "" : fmt::format(", kept as {}", aside), paths_.previous,
             accounts);
}

void Store::open() {
    // Until the next clean stop, only SQLite's own checks can vouch for the file.
    fs::remove(paths_.seal);
    database_.emplace(paths_.database, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMillis);
    database_->exec(kSchema);
    mendStoredNames(*database_);
    copyOrSay();
    sqlite3_wal_hook(database_->getHandle(), &Store::afterCommit, this);
}

void Store::copyOrSay() {
    try {
        copy();
    } catch (const std::exception& error) {
        // The copy before stands, and the next change tries again.
        logError("server: could not copy its database to {}: {}", paths_.previous, error.what());
    }
}

int Store::afterCommit(void* store, sqlite3* handle, const char* name, int pages) {
    if (pages >= kCheckpointPages)
        sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    auto& self = *static_cast<Store*>(store);
    self.changedSinceCopy_ = true;
    self.copyIfDue();
    return SQLITE_OK;
}

void Store::copyIfDue() {
    const double pause = std::max(kLeastSecondsBetweenCopies, copyCost_ * kTimeBetweenCopiesPerCopyTime);
    if (clock_.steadySeconds() - copiedAt_ >= pause) copyOrSay();
}

void Store::copy() {
    const double start = clock_.steadySeconds();
    copiedAt_ = start;
    // Into a file of its own, so that the copy before stands whole until this one does.
    const std::string next = paths_.previous + ".new";
    fs::remove(next);
    {
        SQLite::Database copy(next, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMillis);
        SQLite::Backup(copy, *database_).executeStep();
    }
    fs::rename(next, paths_.previous);
    changedSinceCopy_ = false;
    copyCost_ = clock_.steadySeconds() - start;
}

void Store::close() {
    if (!database_) return;
    sqlite3_wal_hook(database_->getHandle(), nullptr, nullptr);
    if (changedSinceCopy_) copyOrSay();
    // The last connection folds SQLite's log into the file and removes it.
    database_.reset();
    seal(paths_.database, paths_.seal);
}

}  // namespace tallowby::server
