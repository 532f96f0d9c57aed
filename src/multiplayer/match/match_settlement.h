#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/rooms/match_verdict.h"
#include "engine/event.h"
#include "multiplayer/match/rules/match_result.h"

/// The one step that pays a match on record: by the server's verdict, once, wherever the game reads it
/// first (the match at its decided point or a forfeit, the room reply, a menu start, the next start).
/// The record closes in the frame in which the payment is booked, so nothing pays twice.
namespace tallowby {

struct Settlement {
    std::string matchId;
    int whoWinner = verdict::kNone;
    /// None for a void match, whose fee and energy came back.
    std::optional<MatchResult> result;
    /// Whether anything was paid: a side that left a match it lost gets nothing.
    bool paid = false;
    /// But for a void: the runs of this side's booked balls, and of the opponent's.
    std::optional<std::pair<int, int>> runs{};
};

/// From now on, for the rest of the run, a verdict that comes settles the match on record.
void listenForVerdicts();
/// Asks the server for the verdict on the match on record, if there is one.
void askMatchVerdict();
/// Raised in the frame in which a match on record has been settled.
Event<const Settlement&>& matchSettled();

/// Pays the match on record by `given`. False, and nothing paid, when none is on record, the verdict
/// is another match's, or it says nothing that pays.
bool settleByVerdict(const MatchVerdict& given);
/// The result on runs that the booked balls give, each played out again on a field that no one sees,
/// as the asker's side. A packet that cannot be read or replayed scores nothing, on both devices alike.
MatchResult resultOfBookedBalls(const MatchVerdict& given);
/// The runs of one side's booked balls.
int runsOfBookedBalls(const std::vector<std::string>& balls, int ballsPerSide);

}  // namespace tallowby
