/*
 * Plays challenge innings on a headless game by tapping its buttons, then checks what a decided
 * innings leaves behind: coins, experience, career totals, the day's board, analytics and the
 * buttons of the result panels. Tests start at the main panel, enter a challenge through begin()
 * or win(), and may then pause, kill, restart or disconnect the game. Balances are noted before
 * the innings and compared afterwards as differences, because a payment can land later than the
 * win that earned it.
 */
#include "backend/leaderboard/boards.h"
#include "batting/challenge/challenge_game_play_controller.h"
#include "contracts/request_entry.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

/// Won by the first ball hit in the Two window, which the hand cannot reach, and lost by leaving it.
constexpr ChallengesList kOneBall{.run = 1, .ball = 1};
constexpr Board kChallengeToday{BoardMode::Challenge, BoardPeriod::Today};

// The constructor brings a returning player to the main panel before a test body runs. The game is
// held by reference, and kill(), start() and restart() act on that same object, so it stays usable
// across them.
class ChallengeTest : public GameTest {
protected:
    ChallengeTest() : game(reachMainPanel(launch(returningPlayer()))) {}

    // The default target is decided by a single ball, so a test needs a longer one only when runs
    // must be booked before the deciding ball.
    void begin(const ChallengesList& target = kOneBall) {
        enterChallenge(game, target);
        game.tap("StartGame");
    }

    void win() {
        begin();
        batUntil(game, "ChallengeCompletePanel", HitType::Two);
    }

    // Looks the manager up inside the game on each call, so a test asks again after a restart
    // instead of keeping an old reference. The result of find() is dereferenced at once, so a
    // wallet must exist by then.
    EconomyManager& wallet() {
        return *game.run([] { return EconomyManager::find(); });
    }

    // Gives true as soon as a ball shows, and false only after 8 seconds without one, so a test
    // that expects false waits the full time.
    bool bowlsAgain() {
        return game.waitUntil([&] { return game.sees("ball"); }, 8);
    }

    HeadlessGame& game;
};

TEST_F(ChallengeTest, NothingBowlsAgainOnceTheInningsIsDecided) {
    const int coins = wallet().coins();
    begin({.run = 50, .ball = 12});
    // Books 49 of the 50 runs directly. The Two window then gives 1 or 2, so the next ball ends
    // the chase on 50 or 51.
    game.run([] { ChallengeGamePlayController::instance().innings().CalculateAllThings({0, "R", 49}); });
    batBall(game, HitType::Two);

    // Opening and closing each of these could set play going again. The rounds follow straight
    // after the deciding ball, before the wait for the result panel.
    for (const char* opener : {"OpenNCloseSettingPanel", "Button_OpenPlayerCardPanel", "Button_MainMenu"}) {
        game.tap(opener);
        game.wait(0.1);
        game.back();
        game.wait(0.3);
    }
    // The fifty came with the deciding ball, and its popup would only stop play that is over.
    game.waitFor("ChallengeCompletePanel");
    EXPECT_FALSE(game.sees("GoAheadObj"));
    // Even a direct call to start play must bowl nothing now. The coins are checked after it, so a
    // second payment would show as more than 50.
    game.run([] { ChallengeGamePlayController::instance().innings().PlayGame(); });
    EXPECT_FALSE(bowlsAgain());
    EXPECT_EQ(wallet().coins(), coins + 50);
    EXPECT_EQ(game.prefs().getInt("AdShowSeesion"), 1);
}

TEST_F(ChallengeTest, AWinIsPaidHoweverThePlayerLeavesBeforeItsPanel) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by the exit popup",
         [&] {
             game.tap("Button_MainMenu");
             EXPECT_THAT(game.text("warningText"), testing::HasSubstr("keeps all that it earned"));
             game.tap("Button_ExitGame_Yes");
         }},
        {"by closing the window", [&] { game.restart(); }},
        {"by a kill",
         [&] {
             game.kill();
             game.start();
         }},
    };
    // Sums the runs of all the ways, because the day's board keeps one row that grows with each
    // win: balls of 2, 1 and 2 would make it read 2, 3 and 5.
    int runs = 0;
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        // Short of a level, whose reward would come too.
        game.run([&] { wallet().setMasterXp(0); });
        const int coins = wallet().coins();
        const CareerTotals career = game.run([] { return PlayerProfileManager::instance().career(); });
        begin();
        // The token must be a number here, since std::stoi throws on one such as "W".
        const int ballRuns = std::stoi(batBall(game, HitType::Two));
        runs += ballRuns;
        // The panel must still be to come, or leaving now would not test the early exit.
        ASSERT_FALSE(game.sees("ChallengeCompletePanel"));
        leave();
        reachMainPanel(game);
        // Leaves time for a late second payment, which would break the exact sums below.
        game.wait(2);
        EXPECT_EQ(wallet().coins(), coins + 50);
        EXPECT_EQ(wallet().masterXp(), 10);
        const CareerTotals now = game.run([] { return PlayerProfileManager::instance().career(); });
        EXPECT_EQ(now.challengesCleared, career.challengesCleared + 1);
        EXPECT_EQ(now.challengeRuns, career.challengeRuns + ballRuns);

        game.run([] { addHttpRequest(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD); });
        game.wait(1);
        const BoardRows rows = game.run([] { return leaderboards().rows(kChallengeToday); });
        // Stops the test on an empty board, where front() would be undefined.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().runs, runs);
    }
    // Leaving a decided innings skips nothing.
    std::vector<std::string> outcomes;
    // The log is read once after all three ways, so it must hold one outcome for each win, with
    // none lost or doubled by a restart.
    for (const JsonReader& line : analyticsOf(game)) {
        if (line["event"].text() == "matches_outcome") outcomes.push_back(line["params"]["outcome"].text());
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("challenge_1_Win", "challenge_1_Win", "challenge_1_Win"));
}

TEST_F(ChallengeTest, CoinsStillFlyingAtNextArePaidWithTheNextWin) {
    const int coins = wallet().coins();
    win();
    press(game, "Button_NextChallenge");
    game.waitFor("challengeTextPopup");
    // The first reward must still be unpaid at this point, otherwise the sum of 100 below would
    // prove nothing about carrying it over.
    ASSERT_EQ(wallet().coins(), coins);

    win();
    // Gives the coins time to land. Both rewards are then in, 50 + 50, and the stored reward is
    // back at 0, so it cannot be paid again.
    game.wait(2.1);
    EXPECT_EQ(wallet().coins(), coins + 100);
    EXPECT_EQ(game.prefs().getInt("ChallengeRewardGive"), 0);
}

TEST_F(ChallengeTest, CoinsStillFlyingAtAKillArePaidOnceByTheMenu) {
    const int coins = wallet().coins();
    win();
    game.kill();
    // The first start pays the coins that the kill cut off. The second must add nothing, so both
    // expect the same balance.
    for (int start = 0; start < 2; ++start) {
        game.restart();
        reachMainPanel(game);
        EXPECT_EQ(wallet().coins(), coins + 50);
    }
}

TEST_F(ChallengeTest, ALevelsRewardIsPaidOnceWhetherClaimedOrPausedOn) {
    for (const bool pauses : {false, true}) {
        // One point short of the next level, so the experience from a single win carries the
        // player over.
        game.run([&] { wallet().setMasterXp(wallet().nextLevelXPRequire() - 1); });
        const int coins = wallet().coins();
        const int level = wallet().level();
        win();
        ASSERT_TRUE(game.sees("LevelUpPanel"));
        const int reward = wallet().xpLevelUpRewardCoins;
        // The first pass closes the panel before the pause, the second pauses with it still open.
        // Both must end with one level and one reward more.
        if (!pauses) game.back();
        game.pause();
        game.resume();
        game.wait(3);
        EXPECT_FALSE(game.sees("LevelUpPanel"));
        EXPECT_EQ(wallet().level(), level + 1);
        EXPECT_EQ(wallet().coins(), coins + 50 + reward);
    }
}

TEST_F(ChallengeTest, WithoutEnergyNextOffersARefillAndMustBePressedAgain) {
    game.run([&] {
        // Takes exactly what is there, so the energy is 0 whatever the player started with.
        wallet().ReduceEnergy(wallet().energy());
        wallet().AddDiamonds(100);
    });
    win();
    press(game, "Button_NextChallenge");
    press(game, "Button_Get1Energy");
    EXPECT_EQ(wallet().energy(), 1);
    game.back();
    game.wait(2);
    // The refill alone does not go on to the next challenge. This second press does, and it spends
    // the 1 energy just gained, which is why 0 is expected at the end.
    game.tap("Button_NextChallenge");

    // The energy is spent, so the back key must not leave now.
    game.back();
    game.waitFor("challengeTextPopup", 1.1);
    EXPECT_EQ(wallet().energy(), 0);
}

TEST_F(ChallengeTest, OfflineALossOffersNeitherRetryNorRevive) {
    begin();
    // The connection goes only after the innings has begun, so just the result is met offline.
    game.net(false);
    batUntil(game, "GameOverPanel", HitType::Zero);
    press(game, "RewardAdsExtraChance");
    EXPECT_EQ(game.text("toastText"), "No Internet connection....");
    EXPECT_FALSE(game.sees("Button_Retry"));
    game.back();
    game.waitForScene("MainMenu");
}

TEST_F(ChallengeTest, OfflineTheResultsButtonsCloseUpWhereNextOrRetryWas) {
    struct Case {
        const char* panel;
        HitType hit;
        const char* hidden;
        std::vector<const char*> row;
    };
    for (const Case& c :
         {Case{"ChallengeCompletePanel", HitType::Two, "Button_NextChallenge", {"Button_MainMenu"}},
          Case{
              "GameOverPanel", HitType::Zero, "Button_Retry", {"Button_MainMenu", "RewardAdsExtraChance"}}}) {
        begin();
        game.net(false);
        batUntil(game, c.panel, c.hit);
        game.wait(1);
        EXPECT_FALSE(game.sees(c.hidden));
        // These start at opposite edges, so the first button replaces both and later ones can only
        // widen the span.
        float left = game.options().pixels.x, right = 0;
        for (const char* name : c.row) {
            const Rect bounds = game.node(name).bounds;
            left = std::min(left, bounds.origin.x);
            right = std::max(right, bounds.origin.x + bounds.size.x);
        }
        // The revive offer pulses; the gap it would leave is a whole button wide.
        EXPECT_NEAR(left + right, game.options().pixels.x, 10) << c.panel << " stands off the middle";
        // Back online before the next case, whose innings is also entered with a connection.
        game.net(true);
        press(game, "Button_MainMenu");
        reachMainPanel(game);
    }
}

TEST_F(ChallengeTest, HomeCountsAsGivingUpOnlyWhereRetryWasOffered) {
    struct Case {
        const char* panel;
        HitType hit;
        bool online;
        std::vector<std::string> logged;
    };
    // Counts the analytics lines already read. The log keeps growing over the cases, so each one
    // looks only at the lines after this mark.
    std::size_t seen = 0;
    for (const Case& c : {Case{"ChallengeCompletePanel", HitType::Two, true, {}},
                          Case{"GameOverPanel", HitType::Zero, true, {"challenge_1_home"}},
                          Case{"GameOverPanel", HitType::Zero, false, {}}}) {
        SCOPED_TRACE(testing::Message() << c.panel << (c.online ? " online" : " offline"));
        begin();
        game.net(c.online);
        batUntil(game, c.panel, c.hit);
        game.wait(1);
        press(game, "Button_MainMenu");
        game.net(true);
        reachMainPanel(game);

        const std::vector<JsonReader> lines = analyticsOf(game);
        std::vector<std::string> logged;
        for (std::size_t line = seen; line < lines.size(); ++line) {
            if (lines[line]["event"].text() == "Challenge_fail")
                logged.push_back(lines[line]["params"]["Challenge_fail"].text());
        }
        seen = lines.size();
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(ChallengeTest, ADueInterstitialComesBeforeThePanel) {
    // The counters are set before the innings starts, so that an advertisement is due by the time
    // it is decided.
    game.run([] {
        prefs().setInt("AdShowSeesion", 5);
        prefs().setInt("NewUserTotalMatchPlayed", 99);
        AllAdsController::instance().isPostAdsShow = true;
        AllAdsController::instance().postAdsFrequencyCount = 1;
    });
    begin();
    batUntil(game, "TestAd", HitType::Two);
    EXPECT_FALSE(game.sees("ChallengeCompletePanel"));
    press(game, "CloseTestAd");
    game.waitFor("ChallengeCompletePanel");
    // The win must count once, although the advertisement came between it and its panel.
    EXPECT_EQ(game.run([] { return PlayerProfileManager::instance().career().challengesCleared; }), 1);
}

}  // namespace
}  // namespace tallowby
