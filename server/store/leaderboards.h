#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/user_id.h"

namespace SQLite {
class Database;
}

namespace tallowby::server {

/// One of the four boards, on one day.
struct Board {
    int id = 0;
    /// A daily board is sent each game's result; an all-time board is sent the career total.
    bool daily = false;
    /// Days since 1970 in UTC; 0 for an all-time board.
    std::int64_t day = 0;

    static std::optional<Board> find(int id, std::int64_t utcMillis);
};

struct Standing {
    int rank = 0;
    UserId userId = 0;
    std::string name;
    int value = 0;
    /// The player's picture as his profile has it: an avatar's number, or his social id's.
    int avatar = 0;
    std::string socialId;
};

/// Best first; of two equal values, the one reached first.
class Leaderboards {
public:
    explicit Leaderboards(SQLite::Database& database) : database_(database) {}

    /// Books a value and returns where that leaves the player: rank 0 while he is not on the board.
    /// A value named by a report that the board has booked before is not booked again.
    Standing report(const Board& board, UserId user, const std::string& name, int value,
                    const std::string& reportName = "");
    std::vector<Standing> top(const Board& board, int count) const;

private:
    std::optional<int> valueOf(const Board& board, UserId user) const;
    int rankOf(const Board& board, UserId user) const;
    Standing withPicture(Standing standing) const;
    /// True the first time that the board hears of the report.
    bool bookOnce(const Board& board, UserId user, const std::string& reportName);

    SQLite::Database& database_;
};

}  // namespace tallowby::server
