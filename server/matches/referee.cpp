/*
 * Keeps the running record of each room's match from the packets and absences reported to it, and
 * writes the outcome into the players' profiles. current_ holds the live records by room, and the
 * matches table mirrors them so that the constructor can load them again. An event first has the
 * match judged as it stood, then changes the side and is saved; heard() and left() judge once more
 * after the change. judgeNow() leads to writeVerdict() when a match ends. judgeAll() later drops
 * finished matches from memory, after which verdictFor() finds them in the table.
 */
#include "server/matches/referee.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/clock.h"
#include "platform/log.h"
#include "server/matches/ball_check.h"
#include "server/matches/judge.h"
#include "server/store/database.h"

namespace tallowby::server {
namespace {

/// How long a room's match stays at hand after its end and after both players went: longer than a
/// rematch takes to be agreed.
constexpr double kForgetOverSeconds = 120;

/// The kinds of packet that the referee reads, by their "messegeID".
enum Kind { kBall = 1, kRematch = 2, kReady = 3, kPause = 6, kClaim = 7, kQuit = 8 };

int whoWinnerFor(const MatchRecord& match, const MatchSide& side) {
    switch (match.verdict) {
        case Verdict::Void: return whoWinner::kVoid;
        case Verdict::BallsDecide: return whoWinner::kBallsDecide;
        // Compares addresses, so the side has to come from this same record.
        case Verdict::FirstSideWon: return &side == &match.sides[0] ? whoWinner::kWon : whoWinner::kLost;
        case Verdict::SecondSideWon: return &side == &match.sides[1] ? whoWinner::kWon : whoWinner::kLost;
        // Callers ask only about matches that are over, so the 0 below is not reached through
        // them.
        case Verdict::Open: break;
    }
    return 0;
}

/// A packet that reads as the game writes them, or none: a peer may send anything at all.
std::optional<Json> packetOf(std::string_view frame) {
    try {
        Json packet = parseJson(frame);
        if (!packet.is_object() || !packet.contains("packetId") || !packet.contains("messegeID"))
            return std::nullopt;
        // Checked here because the callers read both numbers without further tests.
        if (!packet["packetId"].is_number_integer() || !packet["messegeID"].is_number_integer())
            return std::nullopt;
        return packet;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool flagOf(const Json& packet, const char* key) {
    const auto found = packet.find(key);
    // A missing key or a value that is not a boolean reads as false.
    return found != packet.end() && found->is_boolean() && found->get<bool>();
}

bool follows(const MatchSide& side, std::int64_t number) {
    // Takes 64 bits so that a huge number is compared as it is: 4294967296 cut to an int could
    // pass for packet 0.
    return number == side.lastPacket + 1;
}

}  // namespace

Referee::Referee(SQLite::Database& database, const Clock& clock)
    : database_(database), clock_(clock), profiles_(database) {
    loadCurrent();
}

void Referee::loadCurrent() {
    auto rows = prepare(database_, "SELECT record FROM matches WHERE current = 1");
    while (rows.executeStep()) {
        // Inside the loop, so one unreadable record is logged and the others still load.
        try {
            MatchRecord match = matchRecordOf(parseJson(rows.getColumn(0).getString()));
            // Whoever was there when the relay went is away since its return, and both went together.
            for (MatchSide& side : match.sides) {
                // After the machine itself restarted, its clock begins again.
                if (side.awaySince && *side.awaySince > now()) side.awaySince = now();
                if (!side.awaySince && !side.left) {
                    side.awaySince = now();
                    side.awayOrder = 0;
                }
                // New events must be numbered above all those on record, or a later absence could
                // sort before an earlier one.
                events_ = std::max(events_, side.awayOrder);
            }
            // Nobody kept the match waiting while the relay was gone.
            match.turnSince = std::max(match.turnSince, now());
            current_[match.room] = std::move(match);
        } catch (const std::exception& error) {
            logError("server: a match on record cannot be read: {}", error.what());
        }
    }
    // Stores the absences just set, so that another restart finds the time of the first one
    // instead of starting it afresh.
    for (auto& [room, match] : current_) save(match);
}

std::string Referee::paired(const Pairing& pairing) {
    // Pairing the same room again gives the match already running, so both players are told the
    // same id.
    if (MatchRecord* match = currentOf(pairing.room)) return match->id;
    // Two who come back to a room long over find its last match, and begin none of their own.
    if (std::optional<MatchRecord> latest = latestStoredOf(pairing.room)) {
        return current_.emplace(pairing.room, std::move(*latest)).first->second.id;
    }
    MatchRecord match{.id = matchIdOf(pairing.room, 0),
                      .room = pairing.room,
                      .lobby = pairing.lobby,
                      .ballsPerSide = ballsPerSideOfLobby(pairing.lobby),
                      .turnSince = now()};
    // The seat follows the pairing and the batting order is kept apart from it, so sides[0] may
    // well bat second.
    match.sides[0] = {.user = pairing.first, .batsFirst = pairing.firstBatsFirst, .lastHeard = now()};
    match.sides[1] = {.user = pairing.second, .batsFirst = !pairing.firstBatsFirst, .lastHeard = now()};
    save(match);
    return current_.emplace(pairing.room, std::move(match)).first->second.id;
}

std::optional<std::string> Referee::heard(const std::string& room, UserId user, std::string_view frame) {
    MatchRecord* match = currentOf(room);
    MatchSide* side = match ? match->sideOf(user) : nullptr;
    if (!side) return std::nullopt;
    // Judged before the packet counts: a side with balls left that has been away for 21 seconds
    // has lost, even if this packet says it is back.
    judgeNow(*match);
    side->lastHeard = now();

    // After packet 4 only number 5 is taken. Repeats and numbers beyond a gap change nothing but
    // lastHeard.
    const std::optional<Json> packet = packetOf(frame);
    // A resend request is unnumbered: it shows the side is there, and books nothing.
    if (!packet || !follows(*side, (*packet)["packetId"].get<std::int64_t>())) return std::nullopt;
    // Counted before the content is looked at, so a packet that is then ignored still uses up its
    // number.
    side->lastPacket = (*packet)["packetId"].get<int>();

    const int kind = (*packet)["messegeID"].get<int>();
    if (kind == kRematch) {
        // When a rematch begins, its record has replaced the old one in current_, where match and
        // side still point. Returning at once keeps the steps below from acting on it.
        if (auto rematch = noteRematchWish(*match, *side, flagOf(*packet, "ReMatch"))) return rematch;
    } else if (kind == kBall) {
        bookBall(*match, *side, frame);
    } else {
        take(*match, *side, *packet);
    }
    judgeNow(*match);
    save(*match);
    return std::nullopt;
}

void Referee::take(MatchRecord& match, MatchSide& side, const Json& packet) {
    switch (packet.at("messegeID").get<int>()) {
        case kReady:
            // Restarts the wait at each side's first ready packet: ready at 10 and 25 seconds, the
            // first ball is owed since 25. A repeated one changes nothing.
            if (!std::exchange(side.ready, true)) match.turnSince = now();
            return;
        case kPause:
            if (!flagOf(packet, "isGameLeft")) {
                // Any pause packet without a true "isGameLeft" counts as the return to the game.
                side.awaySince.reset();
            } else if (!side.awaySince) {
                // Just for a side that was there: a second pause must not restart the 20 seconds
                // of an absence already running.
                goAway(side);
            }
            return;
        case kClaim: return claim(match, side);
        case kQuit:
            // Quitting after the end leaves the result and the record of the absence alone.
            if (match.isOver()) return;
            side.quit = true;
            if (!side.awaySince) goAway(side);
            return;
        default: return;
    }
}

/// In turn only: the side that bats first bats when both have faced as many balls, the other when
/// it is one behind.
void Referee::bookBall(MatchRecord& match, MatchSide& side, std::string_view frame) {
    if (match.isOver()) return;
    const MatchSide& other = match.opponentOf(side);
    const std::size_t own = side.balls.size();
    // Same rule as owesTurn(): at 4 to 4 the side batting first may bowl its ball in, at 5 to 4
    // the other.
    const bool inTurn = side.batsFirst ? own == other.balls.size() : own < other.balls.size();
    // The packet check comes last, so a ball out of turn or beyond the limit is dropped without
    // being parsed.
    if (!inTurn || static_cast<int>(own) >= match.ballsPerSide || !isReplayableBall(frame)) return;
    side.balls.emplace_back(frame);
    // The other side owes its ball from now on, and its 30 seconds begin here.
    match.turnSince = now();
}

void Referee::claim(MatchRecord& match, MatchSide& side) {
    // A claim that does not stand is forgotten, not kept for later. One that does becomes a
    // verdict when heard() judges the match after this.
    if (match.isOver() || !mayBeClaimedFrom(match, match.opponentOf(side), now())) return;
    side.claimed = true;
}

/// Once the match is over and each side's latest rematch packet asks for one, the next match of the
/// room begins, the other side batting first; each side's count of packets begins again at 0.
std::optional<std::string> Referee::noteRematchWish(MatchRecord& match, MatchSide& side, bool wants) {
    // Replaces the earlier wish, so a player can withdraw it until the other agrees.
    side.wantsRematch = wants;
    const bool agreed =
        match.isOver() && !match.followed && std::ranges::all_of(match.sides, &MatchSide::wantsRematch);
    if (!agreed) {
        save(match);
        return std::nullopt;
    }
    // Lets a match have one successor at most.
    match.followed = true;
    // Stored as no longer current while the old record is still here; the assignment to current_
    // below overwrites it.
    save(match, false);

    MatchRecord next{.id = matchIdOf(match.room, match.number + 1),
                     .room = match.room,
                     .number = match.number + 1,
                     .lobby = match.lobby,
                     .ballsPerSide = match.ballsPerSide,
                     .turnSince = now()};
    for (std::size_t seat = 0; seat < next.sides.size(); ++seat) {
        const MatchSide& was = match.sides[seat];
        next.sides[seat] = {.user = was.user, .batsFirst = !was.batsFirst, .lastHeard = now()};
        // Absence carries over, since the new match hears of no new event for it. If a side had
        // already left, the next judgement finds it gone before both are ready, and the rematch is
        // void.
        next.sides[seat].awaySince = was.awaySince;
        next.sides[seat].awayOrder = was.awayOrder;
        next.sides[seat].left = was.left;
    }
    save(next);
    // Copied before the record is moved away.
    const std::string id = next.id;
    current_[match.room] = std::move(next);
    return id;
}

void Referee::away(const std::string& room, UserId user) {
    MatchRecord* match = currentOf(room);
    MatchSide* side = match ? match->sideOf(user) : nullptr;
    if (!side) return;
    // An end that was already due is settled before this absence is added.
    judgeNow(*match);
    // Keeps the earlier time if the side had paused before its socket closed.
    if (!side->awaySince) goAway(*side);
    save(*match);
}

void Referee::back(const std::string& room, UserId user) {
    MatchRecord* match = currentOf(room);
    MatchSide* side = match ? match->sideOf(user) : nullptr;
    if (!side || side->left) return;
    // Must come before the reset: a side returning after 25 seconds with balls left has already
    // lost, and clearing awaySince first would hide that.
    judgeNow(*match);
    side->awaySince.reset();
    side->lastHeard = now();
    save(*match);
}

void Referee::left(const std::string& room, UserId user) {
    MatchRecord* match = currentOf(room);
    MatchSide* side = match ? match->sideOf(user) : nullptr;
    if (!side) return;
    judgeNow(*match);
    side->left = true;
    if (!side->awaySince) goAway(*side);
    // Leaving makes a side gone at once, so the match can end here without waiting for 20 seconds
    // to pass.
    judgeNow(*match);
    save(*match);
}

void Referee::goAway(MatchSide& side) {
    side.awaySince = now();
    // Starts at 1 at the lowest, so it never equals the 0 that loadCurrent() gives to sides the
    // relay lost.
    side.awayOrder = ++events_;
}

void Referee::judgeNow(MatchRecord& match) {
    // A finished match is never judged again, so the profiles are written only when the verdict
    // falls.
    if (match.isOver()) return;
    match.verdict = judge(match, now());
    if (!match.isOver()) return;
    writeVerdict(match);
}

/// Into both profiles, beside the match it belongs to, in one step with the record.
void Referee::writeVerdict(const MatchRecord& match) {
    // SQLite does not nest transactions begun this way, so nothing that reaches judgeNow() may
    // hold one open on this database.
    SQLite::Transaction transaction(database_);
    for (const MatchSide& side : match.sides) {
        // A user without a profile is skipped, and the other side still gets the result.
        if (!profiles_.exists(side.user)) continue;
        Json attributes = profiles_.attributes(side.user);
        attributes["WhoWinner"] = whoWinnerFor(match, side);
        attributes["WhoWinnerMatch"] = match.id;
        profiles_.save(side.user, attributes);
    }
    save(match);
    transaction.commit();
}

std::optional<Json> Referee::verdictFor(UserId user, const std::string& matchId) {
    // Time alone can end a match, with no packet to trigger it, so the clocks are checked before
    // answering.
    judgeAll();
    const auto inMemory =
        std::ranges::find(current_, matchId, [](const auto& entry) { return entry.second.id; });
    const std::optional<MatchRecord> match =
        inMemory != current_.end() ? std::optional(inMemory->second) : stored(matchId);
    const MatchSide* side = match ? match->sideOf(user) : nullptr;
    // An unknown match, or a user who did not play in it, is answered as void. An empty result is
    // different: the match is still open.
    if (!side) return Json{{"matchId", matchId}, {"WhoWinner", whoWinner::kVoid}};
    if (!match->isOver()) return std::nullopt;
    return Json{{"matchId", matchId},           {"WhoWinner", whoWinnerFor(*match, *side)},
                {"batsFirst", side->batsFirst}, {"ballsPerSide", match->ballsPerSide},
                {"ownBalls", side->balls},      {"opponentBalls", match->opponentOf(*side).balls}};
}

void Referee::judgeAll() {
    for (auto entry = current_.begin(); entry != current_.end();) {
        MatchRecord& match = entry->second;
        judgeNow(match);
        const bool bothGone = std::ranges::all_of(match.sides, [&](const MatchSide& side) {
            // Counts from each side's own absence: away since 100 and 150, the match is kept until
            // just after 270.
            return side.awaySince && now() - *side.awaySince > kForgetOverSeconds;
        });
        if (match.isOver() && bothGone) {
            // Marked as not current before it is erased, or the next start would load it again.
            save(match, false);
            entry = current_.erase(entry);
        } else {
            ++entry;
        }
    }
}

MatchRecord* Referee::currentOf(const std::string& room) {
    const auto found = current_.find(room);
    return found == current_.end() ? nullptr : &found->second;
}

void Referee::save(const MatchRecord& match, bool current) {
    // Inserts a new match or replaces the record under the same id, so it can be called after any
    // change.
    prepare(database_,
            "INSERT INTO matches (id, room, current, record) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (id) DO UPDATE SET current = excluded.current, record = excluded.record",
            match.id, match.room, current ? 1 : 0, jsonText(toJson(match)))
        .exec();
}

std::optional<MatchRecord> Referee::latestStoredOf(const std::string& room) const {
    std::optional<MatchRecord> latest;
    auto rows = prepare(database_, "SELECT record FROM matches WHERE room = ?", room);
    while (rows.executeStep()) {
        try {
            MatchRecord match = matchRecordOf(parseJson(rows.getColumn(0).getString()));
            // The number is compared after parsing, because as text the id ending in 10 would sort
            // before the one ending in 9.
            if (!latest || match.number > latest->number) latest = std::move(match);
        } catch (const std::exception&) {
            // A record that cannot be read names no match.
        }
    }
    return latest;
}

std::optional<MatchRecord> Referee::stored(const std::string& matchId) const {
    auto row = prepare(database_, "SELECT record FROM matches WHERE id = ?", matchId);
    if (!row.executeStep()) return std::nullopt;
    try {
        return matchRecordOf(parseJson(row.getColumn(0).getString()));
    } catch (const std::exception&) {
        // Treated like a missing row, which verdictFor() reports as void.
        return std::nullopt;
    }
}

/// A clock that the player cannot set, and that a restart of the relay keeps.
double Referee::now() const {
    return clock_.steadySeconds();
}

}  // namespace tallowby::server
