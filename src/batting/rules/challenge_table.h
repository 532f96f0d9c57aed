#pragma once

#include <array>
#include <vector>

#include "engine/random.h"

namespace tallowby {

/// One challenge. A limit of 0 is no limit.
struct ChallengesList {
    int wicket = 0;
    int run = 0;
    int ball = 0;

    bool operator==(const ChallengesList&) const = default;
};

inline constexpr int kSkillLevels = 6;

enum class ChallengeKind { RunsInOvers, RunsWithWickets, Mixed };

struct SkillList {
    std::vector<ChallengesList> skillChallenges;
};

/// Every challenge of a run, by kind and skill level, easiest first.
struct ChallengeTable {
    using Skills = std::array<SkillList, kSkillLevels>;

    const Skills& of(ChallengeKind kind) const;

    Skills skillChallengesList;
    Skills skillWicketChallengesList;
    Skills skillMixChallengesList;
};

/// Each run target is jittered by up to a fifth.
ChallengeTable buildChallengeTable(Random& random);

inline constexpr int kKindRolls = 300;
ChallengeKind kindOfRoll(int roll);

/// The first `count` entries of one skill list.
struct ChallengeOffer {
    int skill;
    int count;

    bool operator==(const ChallengeOffer&) const = default;
};

/// For an XP level from 1.
ChallengeOffer offerFor(int level, ChallengeKind kind);

}  // namespace tallowby
