#pragma once

#include "server/matches/match_record.h"

namespace tallowby::server {

/// How long a side may be away before it counts as gone for good: as long as the opponent's game
/// waits for it before claiming the win, and as long as its own game tries to reconnect.
inline constexpr double kVanishSeconds = 20;

/// How long a side that is there may keep the match waiting for its ball or its ready packet before
/// the opponent may claim: as long as the opponent's game gives it.
inline constexpr double kOverdueSeconds = 30;

/// The one rule by which every match ends, from what the relay has seen of it by `now`:
///
/// - before both ready packets have reached the relay, nobody is in the match: it is void as soon
///   as either side quits, leaves or vanishes;
/// - once every ball is booked, the balls decide;
/// - otherwise the first side to quit, or to vanish while it still has balls to bat, loses; a claim
///   counts only as the relay saw it, against a side that was away with balls to bat, or that kept
///   the match waiting for its ball for longer than the opponent's game allows;
/// - two sides that the relay itself lost at once, at its restart, are nobody's fault: void.
///
/// A verdict once given stands.
Verdict judge(const MatchRecord& match, double now);

/// Gone for good: quit, left its room, or away for longer than the opponent waits.
bool isGone(const MatchSide& side, double now);
bool hasBallsToBat(const MatchRecord& match, const MatchSide& side);
/// The side owes the next ball, or its ready packet.
bool owesTurn(const MatchRecord& match, const MatchSide& side);
/// Whether the opponent's claim on `side` stands: it is away, or has kept the match waiting too long.
bool mayBeClaimedFrom(const MatchRecord& match, const MatchSide& side, double now);

}  // namespace tallowby::server
