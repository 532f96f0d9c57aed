/*
 * Draws a challenge from a random table and copies it into the match setup. Writing draws nothing
 * itself, so it repeats the same target until SelectChallenge runs again, which is what a retry
 * relies on.
 */
#include "batting/challenge/challenges_values.h"

#include "contracts/match_setup.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

ChallengesValues::ChallengesValues(Node& node) : Behaviour(node) {
    CountRunAsPerOverNWicket();
}

void ChallengesValues::CountRunAsPerOverNWicket() {
    table_ = buildChallengeTable(app().random());
}

void ChallengesValues::SelectChallenge() {
    const ChallengeKind kind = kindOfRoll(app().random().range(0, kKindRolls));
    const int level = EconomyManager::instance().level();
    // Below level 1 nothing is drawn, and the previous `challengeList` stays in force.
    if (level < 1) return;
    const ChallengeOffer offer = offerFor(level, kind);
    randomChallenge = app().random().range(0, offer.count);
    challengeList = table_.of(kind).at(offer.skill).skillChallenges.at(randomChallenge);
}

void ChallengesValues::writeMatchSetup() const {
    MatchSetup& setup = matchSetup();
    setup.target_Run = challengeList.run;
    setup.target_Wicket = challengeList.wicket;
    setup.target_Balls = challengeList.ball;
}

}  // namespace tallowby
