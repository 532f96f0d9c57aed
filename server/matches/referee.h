#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/json.h"
#include "server/matches/match_record.h"
#include "server/rooms/room_events.h"
#include "server/store/profiles.h"

namespace SQLite {
class Database;
}

namespace tallowby {
class Clock;
}

namespace tallowby::server {

/// The WhoWinner values that the referee writes into both profiles, as each owner reads them.
namespace whoWinner {
inline constexpr int kWon = 1;
inline constexpr int kLost = 2;
inline constexpr int kVoid = 4;
inline constexpr int kBallsDecide = 5;
}  // namespace whoWinner

/// Keeps the record of every match that the relay carries, in the store, and gives its verdict.
///
/// It is the one party that sees both sides in order: who came into the match, each ball, each
/// pause, quit, claim and closed connection, and its own restart. A restart is nobody's absence:
/// whoever was there when the relay went has the opponent's wait to come back from its return.
class Referee final : public RoomEvents {
public:
    Referee(SQLite::Database& database, const Clock& clock);

    std::string paired(const Pairing& pairing) override;
    std::optional<std::string> heard(const std::string& room, UserId user, std::string_view frame) override;
    void away(const std::string& room, UserId user) override;
    void back(const std::string& room, UserId user) override;
    void left(const std::string& room, UserId user) override;
    void tick() override { judgeAll(); }

    /// The verdict of the match as its player reads it, with every ball that the relay booked; none
    /// while it is still open. A match that the relay has no record of is void.
    std::optional<Json> verdictFor(UserId user, const std::string& matchId);
    /// Gives every verdict that time alone has brought, and forgets rooms long over.
    void judgeAll();

private:
    MatchRecord* currentOf(const std::string& room);
    MatchSide* sideIn(const std::string& room, UserId user);
    void take(MatchRecord& match, MatchSide& side, const Json& packet);
    void bookBall(MatchRecord& match, MatchSide& side, std::string_view frame);
    std::optional<std::string> noteRematchWish(MatchRecord& match, MatchSide& side, bool wants);
    void claim(MatchRecord& match, MatchSide& side);
    void goAway(MatchSide& side);
    /// Judges the match before anything new is noted of it, so that a return cannot undo a
    /// vanishing that the clock has already seen.
    void judgeNow(MatchRecord& match);
    void writeVerdict(const MatchRecord& match);
    void save(const MatchRecord& match, bool current = true);
    std::optional<MatchRecord> stored(const std::string& matchId) const;
    void loadCurrent();
    double now() const;

    SQLite::Database& database_;
    const Clock& clock_;
    Profiles profiles_;
    /// Each room's latest match, by the room's name.
    std::map<std::string, MatchRecord> current_;
    std::int64_t events_ = 0;
};

}  // namespace tallowby::server
