#pragma once

#include <optional>

#include "batting/play/batting_engine.h"

namespace tallowby {

/// How a recorded ball ends, known at once: it is played out, step by step within this call, on a
/// field of its own that no one sees or hears, under the same field rules as the replay on screen.
/// Replays end as their batter's ball did on any device, so this is the outcome that the screen will
/// book a second or two later. None for a record that fails canReplay. `Balls` is left at 1.
std::optional<Outcome> replayedOutcome(const BallRecord& record, const BattingRules& rules);

}  // namespace tallowby
