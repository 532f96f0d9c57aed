/*
 * Tests the wallet's arithmetic at its limits: spending, saturation, level gains and loading, and
 * at the end the masking of bad words. The wallet tests launch a bare game and act inside run,
 * where the managers live. The fixture's list of requests tells which changes would have reached
 * the server.
 */
#include <climits>

#include "frame/bad_words.h"
#include "player/player_fixture.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using WalletTest = PlayerTest;

// The first value of a row is the XP that the level asks for and the third its reward in coins, so
// level 1 takes 100 XP and gives 10 coins.
XpTable threeLevels() {
    return {{100, 0, 10, 1}, {200, 1, 20, 2}, {300, 2, 30, 3}};
}

TEST_F(WalletTest, SpendsOnlyWhatItHas) {
    launchBare().run([&] {
        Owner listener;
        std::vector<int> balances;
        std::vector<Currency> popups;
        wallet().setMasterCoins(coded(100));
        listener.listen(wallet().changeEvent, [&](int coins) { balances.push_back(coins); });
        listener.listen(menuRequests().OpenNotEnoughPopup,
                        [&](Currency lacking) { popups.push_back(lacking); });

        // Each is one more than there is. A refusal asks for a popup for coins and diamonds but
        // not for energy, and sends nothing.
        EXPECT_FALSE(wallet().ReduceCoins(101));
        EXPECT_FALSE(wallet().ReduceDiamonds(51));
        EXPECT_FALSE(wallet().ReduceEnergy(11));
        EXPECT_THAT(popups, ElementsAre(Currency::Coins, Currency::Diamonds));
        EXPECT_TRUE(requests.empty());

        EXPECT_TRUE(wallet().ReduceCoins(60));
        // Unlike ReduceCoins, this does not refuse: taking 150 from the 40 left stops at 0. Each
        // of the two changes is reported twice, which gives 40, 40, 0, 0.
        wallet().TempReduceCoins(150);
        EXPECT_TRUE(wallet().ReduceDiamonds(50));
        EXPECT_THAT(balances, ElementsAre(40, 40, 0, 0));
        EXPECT_EQ(wallet().diamonds(), 0);
        // The three reductions that took effect account for all the requests; the refused ones
        // added none.
        EXPECT_EQ(sent(HTTP_STATE::UPDATE_PROFILE_MATCH_DETAILS), 3);
    });
}

TEST_F(WalletTest, SaturatesAndNeverStoresAMalformedNumber) {
    launchBare().run([] {
        wallet().AddCoins(INT_MAX);
        // Taking away INT_MIN means adding more than an int can hold, and even negating it would
        // overflow. The balance must stop at INT_MAX.
        wallet().TempReduceDiamonds(INT_MIN);
        wallet().AddEnergy(INT_MAX);
        wallet().setMasterXpLevel(coded(INT_MAX));
        wallet().AddXp(INT_MAX);
        profile().addToCareer({.challengeRuns = INT_MAX});
        // The first call fills the count to INT_MAX, so these 6 must leave it there and not wrap
        // it round to a negative number.
        profile().addToCareer({.challengeRuns = 6});
        // The malformed text is refused by throwing, and the coins checked below are still those
        // from before the call.
        EXPECT_THROW(wallet().setMasterCoins("rubbish"), std::runtime_error);

        EXPECT_EQ(wallet().coins(), INT_MAX);
        EXPECT_EQ(wallet().diamonds(), INT_MAX);
        // Energy has a lower ceiling than the currencies: it stops at 10.
        EXPECT_EQ(wallet().energy(), 10);
        EXPECT_EQ(wallet().level(), INT_MAX);
        EXPECT_EQ(profile().career().challengeRuns, INT_MAX);
    });
}

TEST_F(WalletTest, GainsOneLevelAtATime) {
    // From 90 XP at level 1, 20 more make 110: level 2 with 10 left and a bar of 10 / 200. With
    // 350 the rest is 250, enough for level 2 as well, yet only one level is gained and the bar
    // stops at 1. The next row starts from there and adds 0, which moves on to level 3. Level 7 is
    // beyond the table and uses its last row, 30 / 300.
    const struct {
        int level, xp, added;
        int newLevel, newXp, rewardCoins;
        float bar;
    } cases[] = {
        {1, 0, 99, 1, 99, 10, 0.99f}, {1, 90, 10, 2, 0, 10, 0},           {1, 90, 20, 2, 10, 10, 0.05f},
        {1, 0, 350, 2, 250, 30, 1},   {2, 250, 0, 3, 50, 20, 50 / 300.f}, {3, 290, 40, 4, 30, 30, 0.1f},
        {7, 0, 30, 7, 30, 30, 0.1f},
    };
    HeadlessGame& game = launchBare();
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << " plus " << each.added);
        game.run([&] {
            // Table, XP and level are all set again, since the rows share one game and would
            // otherwise start from the result of the row before.
            wallet().setXPDATA(threeLevels());
            wallet().setMasterXp(each.xp);
            wallet().setMasterXpLevel(coded(each.level));
            wallet().AddXp(each.added);
            EXPECT_EQ(wallet().level(), each.newLevel);
            EXPECT_EQ(wallet().masterXp(), each.newXp);
            EXPECT_EQ(wallet().levelUpgrade, each.newLevel > each.level);
            EXPECT_EQ(wallet().xpLevelUpRewardCoins, each.rewardCoins);
            EXPECT_FLOAT_EQ(wallet().CompleteXPBarValue(), each.bar);
        });
    }
    const auto events = analyticsOf(game);
    // Five of the seven rows gain a level, and each gain is logged once. The first goes from 1 to
    // 2 and names the level completed, not the one reached.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["params"]["Level"].text(), "Level_1");
}

TEST_F(WalletTest, LoadingTakesNoXpAndTheBarFollowsTheTable) {
    HeadlessGame& game = launchBare();
    game.run([] {
        wallet().setMasterXp(30);
        wallet().setMasterXpLevel(coded(3));
    });
    comeBackAfter(game, 0);
    game.run([] {
        EXPECT_EQ(wallet().level(), 3);
        EXPECT_EQ(wallet().masterXp(), 30);

        Owner listener;
        float bar = 0;
        listener.listen(wallet().xpBarStatusEvent, [&](float share) { bar = share; });
        wallet().setXPDATA(threeLevels());
        // An empty table is ignored: level 3 still asks for 300, and the bar stays at 30 / 300.
        wallet().setXPDATA({});
        EXPECT_EQ(wallet().nextLevelXPRequire(), 300);
        EXPECT_FLOAT_EQ(bar, 0.1f);
    });
    // Loading a save and receiving the table are no changes by the player, so neither may send
    // anything.
    EXPECT_TRUE(requests.empty());
}

TEST(BadWords, AreMaskedCharacterByCharacter) {
    // Entries that are empty, blank or contain a star must mask nothing. A space inside an entry
    // does not count: "du ck" also finds "duck".
    const std::vector<std::string> censored{"", " ", "a*b", "*", "du ck", "öl"};
    // Spaces between the letters stay, and letters match whatever their case, also beyond ASCII.
    // In "İduck" the first letter can change its length in lower case, which must not shift the
    // stars. An invalid byte comes out as U+FFFD; its literal is split because the d would be read
    // as a further hex digit.
    const std::pair<const char*, const char*> cases[] = {
        {"Sam", "Sam"},
        {"a*b", "a*b"},
        {"A D u CK!", "A * * **!"},
        {"duckduck", "********"},
        {"éÖL é", "é** é"},
        {"İduck", "İ****"},
        {"\xff"
         "duck",
         "\uFFFD****"},
    };
    for (const auto& [message, masked] : cases) {
        EXPECT_EQ(maskBadWords(message, censored, EconomyManager::IsValidCharacter), masked);
        // The two functions must agree: a word is reported exactly when masking changes the
        // message.
        EXPECT_EQ(containsBadWord(message, censored, EconomyManager::IsValidCharacter),
                  std::string_view(message) != masked)
            << message;
    }
}

}  // namespace
}  // namespace tallowby
