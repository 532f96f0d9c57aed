#pragma once

namespace tallowby {

/// How far a match has come on this device. It only moves forward, and every way of ending reads it:
///
///   Playing   a quit or a forfeit still ends it
///   Decided   the balls decide: no quit or forfeit changes the result any more
///   Paid      the result is paid, exactly once, on runs or by forfeit
///   Ended     its result's sequence runs, or this side has left it
///
/// A forfeit goes from Playing to Paid, and a quit or the lost-connection panel from Playing to Ended.
enum class MatchPhase { Playing, Decided, Paid, Ended };

/// Moves `phase` on to `next`. False, and no change, when it is there or beyond already.
constexpr bool advance(MatchPhase& phase, MatchPhase next) {
    if (phase >= next) return false;
    phase = next;
    return true;
}

}  // namespace tallowby
