#include <fmt/format.h>

#include "player/wallet/economy_manager.h"
#include "support/batting_steps.h"
#include "support/menu_steps.h"
#include "support/pairwise.h"

/// Between the deciding ball and the result there is no play left to pause: whatever panel the
/// player opens in that gap, the result closes it, and it stays closed.
namespace tallowby {
namespace {

constexpr int kPracticeBalls = 6;
/// Longer than the flight of the coins and the panel's easing in.
constexpr double kWatchResultSeconds = 4;
/// A closing panel eases out first.
constexpr double kClosingSeconds = 0.5;

struct Ending {
    const char* name;
    /// Bats up to the deciding ball, and returns as it is booked.
    std::function<void(HeadlessGame&)> decide;
    const char* resultPanel;
    int coinsPaid;
};

const Ending kEndings[] = {
    {"a won Challenge",
     [](HeadlessGame& game) {
         enterChallenge(game, {.run = 1, .ball = 1});
         game.tap("StartGame");
         batBall(game, HitType::Two);
     },
     "ChallengeCompletePanel", 50},
    {"a lost Challenge",
     [](HeadlessGame& game) {
         enterChallenge(game, {.run = 1, .ball = 1});
         game.tap("StartGame");
         leaveBall(game);
     },
     "GameOverPanel", 0},
    {"a practice innings",
     [](HeadlessGame& game) {
         enterPractice(game, kPracticeBalls);
         for (int ball = 0; ball < kPracticeBalls; ++ball) batBall(game, HitType::Two);
     },
     "GameOverPanel", 0},
};

struct Opener {
    const char* name;
    std::function<void(HeadlessGame&)> open;
    const char* panel;
};

const Opener kOpeners[] = {
    {"Home", [](HeadlessGame& game) { game.tap("Button_MainMenu"); }, "ExitGamePopup"},
    {"the back key", [](HeadlessGame& game) { game.back(); }, "SettingPanel"},
    {"the settings button", [](HeadlessGame& game) { game.tap("OpenNCloseSettingPanel"); }, "SettingPanel"},
    {"the player's badge", [](HeadlessGame& game) { game.tap("Button_OpenPlayerCardPanel"); },
     "playerCardPanel"},
};

/// Into the gap, from the deciding ball.
constexpr double kMoments[] = {0, 1.6};

constexpr const char* kPanelsOverPlay[] = {"ExitGamePopup", "SettingPanel", "playerCardPanel", "GoAheadObj"};

class ResultGapTest : public GameTest {};

TEST_F(ResultGapTest, NoPanelOpenedBetweenTheDecidingBallAndTheResultOutlivesTheGap) {
    for (const std::vector<int>& row :
         sweepCases({std::ssize(kEndings), std::ssize(kOpeners), std::ssize(kMoments)})) {
        const Ending& ending = kEndings[row[0]];
        const Opener& opener = kOpeners[row[1]];
        SCOPED_TRACE(fmt::format("{}, {} {} s into the gap", ending.name, opener.name, kMoments[row[2]]));
        HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
        const int coins = game.run([] { return EconomyManager::instance().coins(); });

        ending.decide(game);
        game.wait(kMoments[row[2]]);
        opener.open(game);
        game.wait(0.1);
        ASSERT_TRUE(game.sees(opener.panel)) << "the gap is over already";
        game.waitFor(ending.resultPanel);
        for (const double watched : {kClosingSeconds, kWatchResultSeconds}) {
            game.wait(watched);
            for (const char* panel : kPanelsOverPlay)
                EXPECT_FALSE(game.sees(panel)) << panel << " " << watched;
            EXPECT_TRUE(game.sees(ending.resultPanel));
        }
        EXPECT_EQ(game.run([] { return EconomyManager::instance().coins(); }), coins + ending.coinsPaid);
        game.kill();
    }
}

}  // namespace
}  // namespace tallowby
