#pragma once

#include <optional>
#include <string_view>

#include "batting/rules/ball_record.h"

#include "player/wallet/xp_table.h"

namespace tallowby {

enum class MatchResult { Win, Draw, Loss };

/// Runs alone decide.
MatchResult resultOf(int playerRuns, int opponentRuns);
/// The same match, as the other side sees it.
MatchResult reversed(MatchResult result);

int xpFor(MatchResult result);
int coinsFor(MatchResult result, int prizeCoins);
/// As the analytics spell it.
std::string_view statusOf(MatchResult result);

struct XpStanding {
    int level = 1;
    int xp = 0;
    float barShare = 0;
};

/// Where a gain leaves a player: one level further at most. Safe for any figures that a peer sends.
XpStanding previewXp(XpStanding standing, int gain, const XpTable& table);

}  // namespace tallowby
