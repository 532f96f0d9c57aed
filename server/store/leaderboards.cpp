/*
 * Keeps at most one score row per player, board and day, and works out ranks from those rows on
 * request instead of storing them. Board::find picks the board and day that the queries filter on.
 * A report drops past days, decides whether the value counts, writes the new total and only then
 * reads the rank, so the rank includes the write. Scores and booked reports refer to profiles by
 * foreign key, so a player needs a saved profile before anything is booked for him.
 */
#include "server/store/leaderboards.h"

#include <algorithm>
#include <limits>

#include "server/store/database.h"

namespace tallowby::server {
namespace {

constexpr int kChallengeGlobal = 1;
constexpr int kMultiplayerGlobal = 3;
constexpr int kChallengeToday = 10;
constexpr int kMultiplayerToday = 11;
constexpr std::int64_t kMillisPerDay = 24 * 60 * 60 * 1000;

// An all-time board keeps the higher value, so a late, lower report changes nothing. A daily board
// adds, and stops at the largest int instead of overflowing: 100 held and 50 reported give 150,
// but with only 10 left below the limit, 25 reported adds 10.
int valueAfter(const Board& board, int held, int reported) {
    if (!board.daily) return std::max(held, reported);
    return held + std::min(reported, std::numeric_limits<int>::max() - held);
}

}  // namespace

// Whole days since 1970, so a daily board turns over at midnight UTC: 1,700,000,000,000 ms gives
// day 19675. An unknown id gives nullopt.
std::optional<Board> Board::find(int id, std::int64_t utcMillis) {
    if (id == kChallengeGlobal || id == kMultiplayerGlobal) return Board{id, false, 0};
    if (id == kChallengeToday || id == kMultiplayerToday) return Board{id, true, utcMillis / kMillisPerDay};
    return std::nullopt;
}

Standing Leaderboards::report(const Board& board, UserId user, const std::string& name, int value,
                              const std::string& reportName) {
    // An all-time board has day 0, so neither delete finds anything older there.
    prepare(database_, "DELETE FROM scores WHERE board = ? AND day < ?", board.id, board.day).exec();
    prepare(database_, "DELETE FROM booked_reports WHERE board = ? AND day < ?", board.id, board.day).exec();

    const std::optional<int> held = valueOf(board, user);
    // An empty report name skips the check, so such a value is booked every time.
    const bool booked = reportName.empty() || bookOnce(board, user, reportName);
    const int total = booked ? valueAfter(board, held.value_or(0), value) : held.value_or(0);
    // Replacing a row renews its "reached", so merely looking at the board must not replace it. A
    // board lists only those who have scored: opening it, or losing, puts nobody on it.
    if (total != held && total > 0) {
        // The unique key on player, board and day makes this delete the old row. The new one gets
        // a higher "reached", so a player who climbs to a tied value ranks behind those already on
        // it.
        prepare(database_, "REPLACE INTO scores (board, day, user_id, name, value) VALUES (?, ?, ?, ?, ?)",
                board.id, board.day, user, name, total)
            .exec();
    }
    prepare(database_, "UPDATE scores SET name = ? WHERE user_id = ?", name, user).exec();
    return withPicture({rankOf(board, user), user, name, total, 0, ""});
}

bool Leaderboards::bookOnce(const Board& board, UserId user, const std::string& reportName) {
    return prepare(database_,
                   "INSERT OR IGNORE INTO booked_reports (board, day, user_id, report) VALUES (?, ?, ?, ?)",
                   board.id, board.day, user, reportName)
               .exec() > 0;
}

std::vector<Standing> Leaderboards::top(const Board& board, int count) const {
    auto row = prepare(database_,
                       "SELECT user_id, name, value, "
                       "IFNULL(json_extract(attributes, '$.playerimagevalue'), 0), IFNULL(social_id, '') "
                       "FROM scores LEFT JOIN profiles USING (user_id) WHERE board = ? AND day = ? "
                       "ORDER BY value DESC, reached LIMIT ?",
                       board.id, board.day, count);
    std::vector<Standing> standings;
    for (int rank = 1; row.executeStep(); ++rank) {
        standings.push_back({rank, row.getColumn(0).getInt(), row.getColumn(1).getString(),
                             row.getColumn(2).getInt(), row.getColumn(3).getInt(),
                             row.getColumn(4).getString()});
    }
    return standings;
}

Standing Leaderboards::withPicture(Standing standing) const {
    auto row =
        prepare(database_,
                "SELECT IFNULL(json_extract(attributes, '$.playerimagevalue'), 0), IFNULL(social_id, '') "
                "FROM profiles WHERE user_id = ?",
                standing.userId);
    if (row.executeStep()) {
        standing.avatar = row.getColumn(0).getInt();
        standing.socialId = row.getColumn(1).getString();
    }
    return standing;
}

std::optional<int> Leaderboards::valueOf(const Board& board, UserId user) const {
    auto row = prepare(database_, "SELECT value FROM scores WHERE board = ? AND day = ? AND user_id = ?",
                       board.id, board.day, user);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getInt();
}

int Leaderboards::rankOf(const Board& board, UserId user) const {
    // Counts the rows with a higher value, or an equal one reached no later, the player's own
    // included. With 50 reached 7th, against an 80, a 50 reached 3rd and a 50 reached 9th, the
    // rank is 3. Without a row of his own the join is empty and the count is 0.
    auto row = prepare(database_,
                       "SELECT COUNT(*) FROM scores mine JOIN scores other USING (board, day) "
                       "WHERE board = ? AND day = ? AND mine.user_id = ? "
                       "AND (other.value, mine.reached) >= (mine.value, other.reached)",
                       board.id, board.day, user);
    row.executeStep();
    return row.getColumn(0).getInt();
}

}  // namespace tallowby::server
