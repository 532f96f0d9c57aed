#include "server/store/examination.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/codecs.h"
#include "platform/files.h"
#include "platform/json.h"

namespace tallowby::server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadBytes = 1 << 20;

/// Length and checksum: any one bit changed, or any length cut off, shows.
std::string fingerprintOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
    std::array<char, kReadBytes> chunk{};
    uLong checksum = crc32_z(0, nullptr, 0);
    std::uintmax_t length = 0;
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        const auto count = static_cast<std::size_t>(file.gcount());
        checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(chunk.data()), count);
        length += count;
    }
    return fmt::format("{} {:08x}\n", length, checksum);
}

/// Only a file that SQLite has folded its log into and closed is what the seal was taken of.
std::optional<Examination> bySeal(const std::string& path, const std::string& sealPath) {
    if (sealPath.empty() || fs::exists(path + "-wal")) return std::nullopt;
    const std::optional<std::string> sealed = readFile(sealPath);
    if (!sealed) return std::nullopt;
    if (*sealed == fingerprintOf(path)) return Examination::soundWith(-1);
    return Examination::damagedBy("it changed while the server was stopped");
}

/// SQLite takes a file shorter than its first page for a new, empty database; the server never
/// leaves one so.
std::optional<std::string> headerProblem(const std::string& path) {
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    constexpr std::size_t kPageSizeAt = 16;
    constexpr std::uintmax_t kLargestPage = 65536;
    std::ifstream file(path, std::ios::binary);
    std::array<char, kMagic.size() + 2> head{};
    if (!file.read(head.data(), head.size()) || std::string_view(head.data(), kMagic.size()) != kMagic)
        return "it is not a database";
    const auto high = static_cast<unsigned char>(head[kPageSizeAt]);
    const auto low = static_cast<unsigned char>(head[kPageSizeAt + 1]);
    const std::uintmax_t pageSize = high * 256u + low == 1 ? kLargestPage : high * 256u + low;
    if (fs::file_size(path) < pageSize) return "it is cut short within its first page";
    return std::nullopt;
}

/// Each table's columns, each as its name, type, constraints and default.
using Tables = std::map<std::string, std::vector<std::string>>;

Tables tablesOf(SQLite::Database& database) {
    Tables tables;
    SQLite::Statement names(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (names.executeStep()) {
        const std::string table = names.getColumn(0).getString();
        SQLite::Statement columns(
            database, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?)");
        columns.bind(1, table);
        auto& described = tables[table];
        while (columns.executeStep()) {
            described.push_back(fmt::format("{} {} {} {} {}", columns.getColumn(0).getString(),
                                            columns.getColumn(1).getString(), columns.getColumn(2).getInt(),
                                            columns.getColumn(3).getString(), columns.getColumn(4).getInt()));
        }
    }
    return tables;
}

/// A flipped bit in the text that declares a table can leave valid SQL that names another column or
/// type, which no integrity check sees and every call then trips over. A table that a kill kept
/// from being made is made at the start; one made before a column was added lacks it still.
std::optional<std::string> schemaProblem(SQLite::Database& database, const char* schema) {
    SQLite::Database fresh(":memory:", SQLite::OPEN_READWRITE);
    fresh.exec(schema);
    const Tables expected = tablesOf(fresh);
    for (const auto& [table, columns] : tablesOf(database)) {
        const auto made = expected.find(table);
        if (made == expected.end())
            return fmt::format("it holds a table {} that the server never made", table);
        if (columns.size() > made->second.size() ||
            !std::equal(columns.begin(), columns.end(), made->second.begin()))
            return fmt::format("its table {} is not as the server made it", table);
    }
    return std::nullopt;
}

/// With the reader that the calls use: what it cannot read is an account lost.
int unreadableAccounts(SQLite::Database& database) {
    int unreadable = 0;
    SQLite::Statement rows(database, "SELECT attributes FROM profiles");
    while (rows.executeStep()) {
        try {
            unreadable += !parseJson(rows.getColumn(0).getString()).is_object();
        } catch (const std::exception&) {
            ++unreadable;
        }
    }
    return unreadable;
}

/// Each item was stored with the checksum that the game gave it.
int damagedItems(SQLite::Database& database) {
    int damaged = 0;
    SQLite::Statement rows(database, "SELECT data, checksum FROM storage");
    while (rows.executeStep())
        damaged += std::to_string(crc32Of(rows.getColumn(0).getString())) != rows.getColumn(1).getString();
    return damaged;
}

Examination byContent(const std::string& path, const char* schema) {
    if (auto problem = headerProblem(path)) return Examination::damagedBy(std::move(*problem));
    try {
        SQLite::Database database(path, SQLite::OPEN_READWRITE);
        // The full check, not the quick one: only it sees a row that its index no longer finds.
        const std::string integrity = database.execAndGet("PRAGMA integrity_check").getString();
        if (integrity != "ok") return Examination::damagedBy(integrity);
        if (auto problem = schemaProblem(database, schema))
            return Examination::damagedBy(std::move(*problem));
        if (!database.tableExists("profiles")) return Examination::soundWith(0);
        if (const int count = unreadableAccounts(database))
            return Examination::damagedBy(fmt::format("{} accounts cannot be read", count));
        if (database.tableExists("storage")) {
            if (const int count = damagedItems(database))
                return Examination::damagedBy(fmt::format("{} stored items fail their checksum", count));
        }
        return Examination::soundWith(database.execAndGet("SELECT count(*) FROM profiles").getInt64());
    } catch (const std::exception& error) {
        return Examination::damagedBy(error.what());
    }
}

}  // namespace

Examination examine(const std::string& path, const char* schema, const std::string& sealPath) {
    std::error_code error;
    if (!fs::exists(path, error) || fs::file_size(path, error) == 0) {
        if (!sealPath.empty() && fs::exists(sealPath, error))
            return Examination::damagedBy(
                "it is empty or gone, though the server stopped cleanly with it in place");
        return {};
    }
    if (auto sealed = bySeal(path, sealPath)) return *sealed;
    return byContent(path, schema);
}

void seal(const std::string& path, const std::string& sealPath) {
    const std::string unfinished = sealPath + ".new";
    writeFile(unfinished, fingerprintOf(path));
    fs::rename(unfinished, sealPath);
}

}  // namespace tallowby::server
