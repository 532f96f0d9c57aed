/*
 * Turns the runs of both sides into a result, and the result into experience, coins and a status
 * word. All of it is pure calculation on the arguments: nothing is paid or stored here.
 */
#include "multiplayer/match/rules/match_result.h"

#include "player/record/coded_number.h"

namespace tallowby {

using enum MatchResult;

MatchResult resultOf(int playerRuns, int opponentRuns) {
    if (playerRuns == opponentRuns) return Draw;
    return playerRuns > opponentRuns ? Win : Loss;
}

MatchResult reversed(MatchResult result) {
    if (result == Draw) return Draw;
    return result == Win ? Loss : Win;
}

int xpFor(MatchResult result) {
    if (result == Draw) return 10;
    return result == Win ? 15 : 5;
}

int coinsFor(MatchResult result, int prizeCoins) {
    // Whole coins only: a prize of 25 gives 12 for a draw.
    if (result == Draw) return prizeCoins / 2;
    return result == Win ? prizeCoins : 0;
}

std::string_view statusOf(MatchResult result) {
    if (result == Draw) return "Draw";
    return result == Win ? "win" : "Lose";
}

XpStanding previewXp(XpStanding standing, int gain, const XpTable& table) {
    // Looks up the level as it stands at each call, so after a level-up it gives the new level's
    // requirement.
    const auto required = [&] { return rowOfLevel(table, standing.level).xpRequired; };
    standing.xp = saturatingAdd(standing.xp, gain);
    if (standing.xp >= required()) {
        // Must come before the level is raised, as the old level's requirement is what gets used
        // up. If that is 100, then 90 XP and a gain of 15 leave 5 XP on the next level.
        standing.xp = saturatingAdd(standing.xp, -required());
        standing.level = saturatingAdd(standing.level, 1);
    }
    standing.barShare = xpBarShare(standing.xp, required());
    return standing;
}

}  // namespace tallowby
