#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>

struct sqlite3;

namespace tallowby {
class Clock;
}

namespace tallowby::server {

/// The server's database, `server.db` in its data folder, with a last good copy beside it,
/// `server.db.previous`, taken after accepted changes and at a clean stop.
///
/// At start the database is examined first. One found damaged, or empty while the copy holds
/// accounts, is set aside as `server.db.damaged` for a look, and the server starts from the copy and
/// logs so. It never starts empty over a damaged file: with the copy damaged or missing too, it
/// refuses.
class Store {
public:
    /// Creates what is missing. Throws one clear line when it cannot open a sound database.
    Store(const std::string& dataDir, const Clock& clock);
    /// Takes the last copy and seals the database, so that the next start sees any change to it.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    SQLite::Database& database() { return *database_; }

private:
    struct Paths {
        explicit Paths(const std::string& dataDir);
        std::string database, previous, seal;
    };

    void startFromSoundFile();
    void startFromCopy(const std::string& state, std::int64_t accounts);
    void open();
    static int afterCommit(void* store, sqlite3* handle, const char* name, int pages);
    void copyIfDue();
    void copyOrSay();
    void copy();
    void close();

    Paths paths_;
    const Clock& clock_;
    std::optional<SQLite::Database> database_;
    bool changedSinceCopy_ = false;
    double copiedAt_ = 0;
    double copyCost_ = 0;
};

/// A statement with `values` bound to its placeholders in order.
SQLite::Statement prepare(SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    int position = 0;
    (statement.bind(++position, values), ...);
    return statement;
}

}  // namespace tallowby::server
