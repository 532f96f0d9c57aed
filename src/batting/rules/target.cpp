/*
 * Compares an innings with its challenge, words the challenge, and works out what a revive adds.
 * The two helpers both treat a limit of 0 as absent, and both are true when the use equals the
 * limit.
 */
#include "batting/rules/target.h"

#include <algorithm>

namespace tallowby {
namespace {

constexpr int kReviveExtra = 2;

bool isUsedUp(int limit, int used) {
    return limit > 0 && used >= limit;
}

bool isWithin(int limit, int used) {
    return limit == 0 || used <= limit;
}

}  // namespace

Verdict testTarget(const ChallengesList& target, const Innings& innings) {
    // A target without a limit is never won or lost here, whatever the score.
    if (target.ball == 0 && target.wicket == 0) return Verdict::Open;
    const int runs = innings.GAME_SCORE();
    const int balls = innings.ballsBooked();
    const int wickets = innings.WICKETS_FALLEN();
    // Has to come before the test for a loss, since the last ball is both within the limit and
    // uses it up. With 30 wanted from 24 balls, 30 on ball 24 wins and 29 loses.
    if (runs >= target.run && isWithin(target.wicket, wickets) && isWithin(target.ball, balls))
        return Verdict::Won;
    const bool usedUp = isUsedUp(target.ball, balls) || isUsedUp(target.wicket, wickets);
    return usedUp && runs <= target.run ? Verdict::Lost : Verdict::Open;
}

std::string describeTarget(const ChallengesList& target) {
    const std::string runs = "Score " + std::to_string(target.run) + " runs in ";
    const std::string wickets = std::to_string(target.wicket) + " wickets";
    if (target.ball > 0 && target.wicket > 0)
        return runs + wickets + " in " + oversText(target.ball) + " overs";
    if (target.wicket > 0) return runs + wickets;
    return target.ball > 0 ? runs + oversText(target.ball) + " over" : "";
}

// A figure of 0 can mean used up or never limited, so the result must not be judged as a target.
ChallengesList remainingOf(const ChallengesList& target, const Innings& innings) {
    return {.wicket = std::max(0, target.wicket - innings.WICKETS_FALLEN()),
            .run = std::max(0, target.run - innings.GAME_SCORE()),
            .ball = std::max(0, target.ball - innings.ballsBooked())};
}

Revive Revive::offeredFor(const ChallengesList& target, const Innings& innings) {
    return {.balls = isUsedUp(target.ball, innings.ballsBooked()),
            .wickets = isUsedUp(target.wicket, innings.WICKETS_FALLEN())};
}

// An absent limit is never flagged by offeredFor, so it stays 0 instead of turning into a limit of
// 2.
ChallengesList Revive::appliedTo(ChallengesList target) const {
    if (balls) target.ball += kReviveExtra;
    if (wickets) target.wicket += kReviveExtra;
    return target;
}

std::string Revive::noun() const {
    if (balls && wickets) return "Balls & Wickets";
    return balls ? "Balls" : "Wickets";
}

std::string Revive::analyticsName() const {
    if (balls && wickets) return "extra_balls_Wickets";
    return balls ? "extra_balls" : "extra_Wickets";
}

}  // namespace tallowby
