#pragma once

#include "batting/hud/announcer.h"
#include "batting/hud/score_panel.h"

namespace tallowby {

/// Keeps one side's innings, and shows each booking on that side's panel and over the field.
class Scorer : private Owner {
public:
    Scorer(ScorePanel& panel, Announcer& announcer) : panel_(panel), announcer_(announcer) {}

    /// An innings opens with the reset, `Outcome{}`. What a milestone leads to is up to the mode.
    Highlights CalculateAllThings(const Outcome& outcome);

    /// The over that this ball completes stays on the strip.
    void keepStripAfterBall(int ballNumber) { lastBall_ = ballNumber; }

    const Innings& innings() const { return innings_; }

private:
    void markStrip(const Outcome& outcome);

    ScorePanel& panel_;
    Announcer& announcer_;
    Innings innings_;
    int lastBall_ = 0;
};

}  // namespace tallowby
