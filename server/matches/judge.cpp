/*
 * Works out how a match stands from its record and a time, changing nothing itself. judge() tries
 * the rules in a fixed order: an earlier verdict, all balls booked, a side not yet ready, a claim,
 * and last the absences. The helpers about turns and absence are also what a claim is tested
 * against before it is recorded.
 */
#include "server/matches/judge.h"

#include <algorithm>
#include <tuple>

namespace tallowby::server {
namespace {

Verdict winOf(const MatchRecord& match, const MatchSide& winner) {
    // Compares addresses, so the side must be a reference into this very match, not a copy.
    return &winner == &match.sides[0] ? Verdict::FirstSideWon : Verdict::SecondSideWon;
}

Verdict lossOf(const MatchRecord& match, const MatchSide& loser) {
    return winOf(match, match.opponentOf(loser));
}

/// The relay's order of going; a side that has not gone comes last.
auto goingOrder(const MatchSide& side, double now) {
    const bool gone = isGone(side, now);
    // False sorts before true, so sides that are gone come first, then the earlier time, then the
    // lower order. A side can be gone by quitting without an awaySince, and then counts as going
    // now.
    return std::tuple(!gone, gone ? side.awaySince.value_or(now) : 0.0, side.awayOrder);
}

bool wentTogether(const MatchSide& one, const MatchSide& other) {
    return one.awaySince && other.awaySince && *one.awaySince == *other.awaySince &&
           one.awayOrder == other.awayOrder;
}

/// Who is at fault, in the order they went: a quit always is, a vanished side only with balls left.
Verdict judgeAbsences(const MatchRecord& match, double now) {
    const auto lostByRelay = [&](const MatchSide& side) {
        return isGone(side, now) && !side.quit && !side.left;
    };
    if (std::ranges::all_of(match.sides, lostByRelay) && wentTogether(match.sides[0], match.sides[1])) {
        return Verdict::Void;
    }
    std::array<const MatchSide*, 2> order{&match.sides[0], &match.sides[1]};
    std::ranges::sort(order, {}, [&](const MatchSide* side) { return goingOrder(*side, now); });
    for (const MatchSide* side : order) {
        // The sides are sorted with the gone ones first, so nobody after this one is gone either.
        if (!isGone(*side, now)) break;
        if (side->quit) return lossOf(match, *side);
        // A side that went after its last ball is passed over, and the next one is looked at: the
        // first to go need not be the loser.
        if (hasBallsToBat(match, *side)) return lossOf(match, *side);
    }
    return Verdict::Open;
}

}  // namespace

bool isGone(const MatchSide& side, double now) {
    return side.quit || side.left || (side.awaySince && now - *side.awaySince > kVanishSeconds);
}

bool hasBallsToBat(const MatchRecord& match, const MatchSide& side) {
    return static_cast<int>(side.balls.size()) < match.ballsPerSide;
}

bool owesTurn(const MatchRecord& match, const MatchSide& side) {
    if (!side.ready) return true;
    const MatchSide& other = match.opponentOf(side);
    if (!other.ready || !hasBallsToBat(match, side)) return false;
    // At 2 balls each the side batting first owes the next one; at 3 to 2 the other does.
    return side.batsFirst ? side.balls.size() == other.balls.size() : side.balls.size() < other.balls.size();
}

bool mayBeClaimedFrom(const MatchRecord& match, const MatchSide& side, double now) {
    if (!hasBallsToBat(match, side)) return false;
    // Being away is enough at once, without the 20 seconds that isGone() asks for. A side that is
    // there must have owed its turn for 30 seconds.
    return side.awaySince || (owesTurn(match, side) && now - match.turnSince >= kOverdueSeconds);
}

Verdict judge(const MatchRecord& match, double now) {
    if (match.isOver()) return match.verdict;
    if (match.isDecided()) return Verdict::BallsDecide;

    const bool bothIn = std::ranges::all_of(match.sides, &MatchSide::ready);
    const bool anyGone = std::ranges::any_of(
        match.sides, [&](const MatchSide& side) { return isGone(side, now) || side.claimed; });
    // Comes before the claims, so a claim on a side that never became ready voids the match
    // instead of winning it.
    if (!bothIn) return anyGone ? Verdict::Void : Verdict::Open;

    for (const MatchSide& side : match.sides) {
        if (side.claimed) return winOf(match, side);
    }
    return judgeAbsences(match, now);
}

}  // namespace tallowby::server
