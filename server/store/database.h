#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace tallowby::server {

/// Opens the server's database in `dataDir`, creating what is missing. Throws one clear line.
SQLite::Database openDatabase(const std::string& dataDir);

/// A statement with `values` bound to its placeholders in order.
SQLite::Statement prepare(SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    int position = 0;
    (statement.bind(++position, values), ...);
    return statement;
}

}  // namespace tallowby::server
