/*
 * Checks the rules that settle a match on plain values, with no game running. Small tables of
 * inputs and expected results cover pay, phases and XP previews, and a loop plays whole matches
 * through the turn order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "multiplayer/match/rules/match_phase.h"
#include "multiplayer/match/rules/match_result.h"
#include "multiplayer/match/rules/turn_order.h"

namespace tallowby {
namespace {

TEST(MatchRules, RunsDecideAndADrawPaysHalfRoundedDown) {
    const struct {
        int own, other, xp, coins, opponentXp;
    } cases[]{{37, 36, 15, 75, 5}, {36, 37, 5, 0, 15}, {36, 36, 10, 37, 10}};
    for (const auto& c : cases) {
        const MatchResult result = resultOf(c.own, c.other);
        EXPECT_EQ(xpFor(result), c.xp);
        EXPECT_EQ(coinsFor(result, 75), c.coins);
        // One comparison of runs serves both sides: 37 to 36 gives this side 15 XP, and the
        // reversed result gives the other side 5.
        EXPECT_EQ(xpFor(reversed(result)), c.opponentXp);
    }
}

TEST(MatchRules, AMatchsPhaseOnlyMovesForward) {
    using enum MatchPhase;
    MatchPhase phase = Playing;
    EXPECT_TRUE(advance(phase, Decided));
    EXPECT_FALSE(advance(phase, Decided));
    EXPECT_FALSE(advance(phase, Playing));
    EXPECT_TRUE(advance(phase, Ended));
    // A phase may be skipped, as Decided goes straight to Ended here, but it cannot be made up for
    // afterwards.
    EXPECT_FALSE(advance(phase, Paid));
    EXPECT_EQ(phase, Ended);
}

TEST(MatchRules, TheOpponentsPreviewGainsOneLevelAtMost) {
    const XpTable table{{.xpRequired = 20}, {.xpRequired = 50}, {.xpRequired = 100}, {.xpRequired = 200}};
    const struct {
        XpStanding before, after;
    } cases[]{
        {{3, 35}, {3, 50, 0.5f}},
        {{3, 85}, {4, 0, 0}},
        {{3, 95}, {4, 10, 0.05f}},
        {{1, 500}, {2, 495, 1}},
        {{INT_MIN, -40}, {INT_MIN, -25, 0}},
        {{INT_MAX, INT_MAX}, {INT_MAX, INT_MAX - 200, 1}},
    };
    for (const auto& c : cases) {
        const XpStanding standing = previewXp(c.before, 15, table);
        EXPECT_EQ(standing.level, c.after.level);
        EXPECT_EQ(standing.xp, c.after.xp);
        EXPECT_FLOAT_EQ(standing.barShare, c.after.barShare);
    }
}

TEST(MatchRules, AnOpponentsBallIsAwaitedOnlyOnHisTurn) {
    for (const bool startsFirst : {true, false}) {
        TurnOrder order(2, startsFirst);
        std::string played;
        while (!order.isComplete()) {
            EXPECT_NE(order.isFirstTurn(), order.awaitsOpponentBall());
            played += order.isFirstTurn() ? "own " : "his ";
            if (order.isFirstTurn()) {
                order.bookOwnBall();
            } else {
                // The packet of the last ball settles the match before its replay is over.
                if (order.awaitsLastBall()) played += "last ";
                order.beginReplay();
                EXPECT_FALSE(order.awaitsOpponentBall() || order.awaitsLastBall());
                order.bookReplay();
            }
        }
        // Only a ball of his that ends the match counts as the last. When he starts, an own ball
        // still follows his second.
        EXPECT_EQ(played, startsFirst ? "own his own his last " : "his own his own ");
        EXPECT_FALSE(order.isFirstTurn() || order.awaitsOpponentBall());
    }
}

}  // namespace
}  // namespace tallowby
