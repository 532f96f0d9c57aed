#pragma once

#include <string>

#include "batting/rules/challenge_table.h"
#include "batting/rules/innings.h"

namespace tallowby {

enum class Verdict { Open, Won, Lost };

/// Reaching the runs on the ball that uses up a limit is a win.
Verdict testTarget(const ChallengesList& target, const Innings& innings);

/// "Score 30 runs in 3 wickets in 4.0 overs"; empty for a target without a limit.
std::string describeTarget(const ChallengesList& target);

/// What is left of each figure, never below 0.
ChallengesList remainingOf(const ChallengesList& target, const Innings& innings);

/// What a rewarded video adds to a lost challenge: two more of each limit that is used up.
struct Revive {
    static Revive offeredFor(const ChallengesList& target, const Innings& innings);

    ChallengesList appliedTo(ChallengesList target) const;
    std::string offerText() const { return "Add +2 " + noun(); }
    std::string grantedText() const { return "2 " + noun() + " Added"; }
    std::string analyticsName() const;

    bool balls = false;
    bool wickets = false;

private:
    std::string noun() const;
};

}  // namespace tallowby
