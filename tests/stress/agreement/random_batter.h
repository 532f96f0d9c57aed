#pragma once

#include "support/match_steps.h"

namespace tallowby {

/// One side of a match, which taps at every ball somewhere around the windows, or lets it go. It also
/// taps at the opponent's balls, which must change nothing.
class RandomBatter {
public:
    enum class Ending { None, PlayedOut, Forfeit, NetworkLost, NeverMet };

    RandomBatter(HeadlessGame& game, Random& random) : game(game), random_(random) {}

    /// To be asked after every frame.
    bool wantsToTap();
    void tapIfDue();

    Ending ending();

    HeadlessGame& game;

private:
    Random& random_;
    std::optional<float> tapAtX_;
    bool hasSeenMatch_ = false;
};

}  // namespace tallowby
