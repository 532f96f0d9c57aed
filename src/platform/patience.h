#pragma once

#include "platform/system_clock.h"

namespace tallowby {

/// A span of real time that runs from its creation, even while the game's clock is simulated.
class Patience {
public:
    explicit Patience(double seconds) : end_(SystemClock().steadySeconds() + seconds) {}

    double secondsLeft() const { return end_ - SystemClock().steadySeconds(); }
    /// Rounded up, and never negative: what poll() and its kin take.
    int millisLeft() const { return exhausted() ? 0 : static_cast<int>(secondsLeft() * 1000 + 1); }
    bool exhausted() const { return secondsLeft() <= 0; }

private:
    double end_;
};

}  // namespace tallowby
