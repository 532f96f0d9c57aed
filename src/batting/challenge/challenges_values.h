#pragma once

#include "batting/rules/challenge_table.h"
#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// The run's challenge table, and the challenge last chosen from it.
class ChallengesValues : public Behaviour, public Singleton<ChallengesValues> {
public:
    explicit ChallengesValues(Node& node);

    /// Builds the table anew, with fresh jitter.
    void CountRunAsPerOverNWicket();
    /// Draws one that suits the player's level into `challengeList`.
    void SelectChallenge();
    /// Makes `challengeList` the target of the next Challenge scene.
    void writeMatchSetup() const;

    ChallengesList challengeList;
    int randomChallenge = 0;

private:
    ChallengeTable table_;
};

}  // namespace tallowby
