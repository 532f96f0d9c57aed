#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tallowby::server {

/// What a database file was found to be before the server opens it for good.
struct Examination {
    enum class Verdict {
        /// Not there, or of no length: a new server's, or one cut to nothing.
        Missing,
        Sound,
        Damaged,
    };

    Verdict verdict = Verdict::Missing;
    /// Why it is damaged, in a few words.
    std::string reason;
    /// Of a sound file; -1 where a seal vouched for it unopened.
    std::int64_t accounts = -1;

    static Examination soundWith(std::int64_t accounts) { return {Verdict::Sound, "", accounts}; }
    static Examination damagedBy(std::string reason) { return {Verdict::Damaged, std::move(reason), -1}; }
    bool sound() const { return verdict == Verdict::Sound; }
};

/// Checks the structure of the database at `path`, that its tables are those that `schema` makes (or
/// an earlier form of them, with fewer columns), and that every account in it can be read. A seal
/// that `sealPath` holds from the server's last clean stop vouches for the file byte for byte
/// instead, and one that no longer matches finds it damaged.
Examination examine(const std::string& path, const char* schema, const std::string& sealPath = "");

/// Records the file's length and checksum in `sealPath`, for `examine` at the next start.
void seal(const std::string& path, const std::string& sealPath);

}  // namespace tallowby::server
