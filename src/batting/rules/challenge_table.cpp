/*
 * Draws up three tables of challenges, one for each kind, and picks the stretch of a table that a
 * player's level opens. buildChallengeTable runs build once per kind, each time with a list of
 * limits and the function that turns one limit into an entry. offerFor knows nothing of the tables
 * themselves, so its counts have to fit the lengths of the two limit arrays. The run targets and
 * the wickets of mixed entries come from the Random passed in, so the order of the draws decides
 * the result.
 */
#include "batting/rules/challenge_table.h"

#include <algorithm>
#include <cmath>

#include "batting/rules/innings.h"

namespace tallowby {
namespace {

constexpr std::array overArray{2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array wicketArray{3, 4, 5, 6, 7, 8, 9, 10};
/// Runs asked for each ball, and a tenth of the runs asked for each wicket.
constexpr std::array<float, kSkillLevels> overSkillFactor{0.7f, 1, 1.5f, 2.5f, 3.5f, 4};
constexpr std::array<float, kSkillLevels> wicketSkillFactor{0.5f, 0.8f, 1.2f, 1.5f, 2, 2.5f};
constexpr std::array<int, kSkillLevels> mixWicketSkillFactorMin{8, 8, 7, 7, 6, 5};
constexpr std::array<int, kSkillLevels> mixWicketSkillFactorMax{11, 10, 10, 9, 8, 8};
constexpr int kJitterPercent = 20;

struct Rung {
    int fromLevel;
    /// Of the runs-in-overs kind; the other two offer one entry fewer.
    ChallengeOffer offer;
};

// Must stay in rising order of level, because offerFor keeps the last rung reached. No count may
// pass 9, the length of overArray.
constexpr Rung kLadder[] = {
    {1, {0, 4}},  {5, {1, 4}},  {6, {1, 5}},  {8, {1, 6}},  {9, {2, 6}},
    {10, {2, 7}}, {12, {3, 7}}, {13, {3, 8}}, {15, {4, 9}}, {20, {5, 9}},
};

int nearest(float value) {
    return static_cast<int>(std::lrint(value));
}

// The spread is cut to a whole number before the draw. For skill 0 and 2 overs, 0.7 * 12 gives
// 8.4, so the base is 8, the spread 1 and the target 7 to 9.
int jittered(float runs, Random& random) {
    const int base = nearest(runs);
    const auto spread = static_cast<float>(base * kJitterPercent / 100);
    return base + nearest(random.between(-spread, spread));
}

ChallengesList runsInOvers(int skill, int overs, Random& random) {
    const int balls = overs * kBallsInOver;
    return {.run = jittered(overSkillFactor[skill] * static_cast<float>(balls), random), .ball = balls};
}

ChallengesList runsWithWickets(int skill, int wickets, Random& random) {
    return {.wicket = wickets,
            .run = jittered(wicketSkillFactor[skill] * 10 * static_cast<float>(wickets), random)};
}

ChallengesList mixed(int skill, int overs, Random& random) {
    ChallengesList challenge = runsInOvers(skill, overs, random);
    // The run target is that of the overs alone; the wickets do not change it.
    challenge.wicket = random.range(mixWicketSkillFactorMin[skill], mixWicketSkillFactorMax[skill]);
    return challenge;
}

ChallengeTable::Skills build(const auto& limits, auto makeEntry, Random& random) {
    ChallengeTable::Skills skills;
    for (int skill = 0; skill < kSkillLevels; ++skill) {
        for (const int limit : limits)
            skills[skill].skillChallenges.push_back(makeEntry(skill, limit, random));
    }
    return skills;
}

}  // namespace

const ChallengeTable::Skills& ChallengeTable::of(ChallengeKind kind) const {
    if (kind == ChallengeKind::RunsInOvers) return skillChallengesList;
    return kind == ChallengeKind::RunsWithWickets ? skillWicketChallengesList : skillMixChallengesList;
}

ChallengeTable buildChallengeTable(Random& random) {
    return {build(overArray, runsInOvers, random), build(wicketArray, runsWithWickets, random),
            build(overArray, mixed, random)};
}

ChallengeKind kindOfRoll(int roll) {
    if (roll <= 100) return ChallengeKind::RunsInOvers;
    return roll <= 200 ? ChallengeKind::RunsWithWickets : ChallengeKind::Mixed;
}

// Level 7 stops at the rung for level 6, {1, 5}, which becomes {1, 4} for the other two kinds.
ChallengeOffer offerFor(int level, ChallengeKind kind) {
    ChallengeOffer offer = kLadder[0].offer;
    for (const Rung& rung : kLadder) {
        if (level >= rung.fromLevel) offer = rung.offer;
    }
    // The wicket list has 8 entries, so the top rung's 9 would run past its end.
    if (kind != ChallengeKind::RunsInOvers) --offer.count;
    return offer;
}

}  // namespace tallowby
