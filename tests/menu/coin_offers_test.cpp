/*
 * Checks the two free coin offers of the main panel, the timed gift and the rewarded video, by
 * comparing the wallet before and after. Taps that come too early, a killed game and a restart on
 * the ad's end card must each leave exactly one payment per offer taken.
 */
#include "menu/menu_test.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using CoinOffersTest = MenuTest;

TEST_F(CoinOffersTest, TheGiftIsPaidOnceEvenIfTheGameDiesWhileItsCoinsFly) {
    for (const bool killed : {false, true}) {
        HeadlessGame& game = onMainPanel();
        const int coins = coinsOf(game);
        EXPECT_EQ(game.text("freeCoinValueText"), "500 FREE");
        game.tap("CollectCoin");
        game.tap("CollectCoin");
        // The second tap lands while the first one's coins still fly, and nothing has been added
        // yet.
        EXPECT_EQ(coinsOf(game), coins);
        if (killed) {
            game.kill();
            game.start();
            reachMainPanel(game);
        }
        game.wait(2);
        // This tap meets a running countdown, so the total stays at one gift of 500, with one
        // event logged.
        game.tap("CollectCoin");
        game.wait(2);

        EXPECT_EQ(game.text("coinValueText"), std::to_string(coins + 500));
        EXPECT_THAT(game.text("freeCoinTimerText"), MatchesRegex("02:59:.."));
        EXPECT_THAT(logged(game, "free_coins", "coins"), ElementsAre("500"));
    }
}

TEST_F(CoinOffersTest, TheVideoPaysUntilItsAllowanceIsUsedUp) {
    HeadlessGame& game = onMainPanel();
    const int coins = coinsOf(game);
    EXPECT_FALSE(game.sees("videoAdTimerText"));
    for (const char* left : {"3", "2", "1"}) {
        // The button is disabled between videos, so each round waits for it before reading the
        // counter.
        ASSERT_TRUE(game.waitUntil([&] { return game.node("RewardAdsCoin").enabled; }, 10));
        EXPECT_EQ(game.text("videoAdCounterText"), left);
        game.tap("RewardAdsCoin");
        press(game, "CloseTestAd");
        game.wait(1.5);
    }
    game.wait(6);
    EXPECT_EQ(coinsOf(game), coins + 3 * 500);
    EXPECT_FALSE(game.node("RewardAdsCoin").enabled);
    EXPECT_THAT(game.text("videoAdTimerText"), MatchesRegex("59m:..s"));
}

TEST_F(CoinOffersTest, AWatchedVideoIsPaidThoughTheWindowIsClosedOnItsEndCard) {
    HeadlessGame& game = onMainPanel();
    const int coins = coinsOf(game);
    press(game, "RewardAdsCoin");
    game.waitFor("CloseTestAd");
    // The end card is never closed here, so the payment can't depend on that tap.
    game.restart();
    EXPECT_EQ(coinsOf(reachMainPanel(game)), coins + 500);
}

}  // namespace
}  // namespace tallowby
