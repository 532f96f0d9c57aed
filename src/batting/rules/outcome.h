#pragma once

#include <string>

#include "batting/rules/hitting_windows.h"

namespace tallowby {

/// What ends a delivery. A struck ball that touches two in one step counts the later of this list.
enum class Contact { MissBall, Stumps, One, Two, Three, Four, Six, Hand };

enum class Dismissal { NotOut = 0, Caught = 1, Bowled = 2 };

/// One entry in the scorebook. The default is the reset that opens an innings.
struct Outcome {
    /// The delivery's number in its innings, from 1.
    int Balls = 0;
    /// "0" to "4", "6", "W", or "R" for the reset.
    std::string typeBall = "R";
    int score = 0;
    int wickets = 0;
    Dismissal CaughtOut = Dismissal::NotOut;
    Timing timing = Timing::None;

    bool isReset() const { return typeBall == "R"; }
};

int runsOf(Contact contact);
Outcome outcomeOf(Contact contact, int ballNumber);

}  // namespace tallowby
