/*
 * Opens bags whose contents are mostly fixed beforehand and checks that the player ends up with
 * exactly those contents, whatever interrupts the reveal. The fixture saves a draw for slot 0,
 * `open` brings up the bag panel, and `play` turns the cards until the close button appears.
 * Kills, app pauses and a changed catalogue are put in between, and the final wallet and bats are
 * compared with those of a smooth run.
 */
#include "collection/bags/saved_draw.h"
#include "collection_fixture.h"
#include "support/kill_sweep.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

/// An epic bag's cards carry ten each.
constexpr int kEpic = 2;
constexpr int kBagCoins = 900;
constexpr int kBagDiamonds = 7;
constexpr int kFrameLimit = 2000;

class Reveal : public CollectionTest {
protected:
    /// A player whose first slot holds a ready bag, already drawn with these bats.
    HeadlessGame& withBagOf(std::vector<int> batIds, int diamonds = 0) {
        HeadlessGame& game = arrive({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", kEpic}}, .fps = 20});
        BagRewardData contents{kBagCoins, diamonds};
        for (int batId : batIds) contents.batCardsData.push_back({batId});
        // Saved before the bag is opened, so the reveal takes up this draw instead of making a
        // random one.
        game.run([&] { SavedDraw(prefs(), 0).save(contents); });
        return game;
    }

    /// Both currencies; a bat that unlocks; a fully upgraded one; and twice a bat that has a use for
    /// either card alone, so that judging the second after the first was paid would change its fate.
    HeadlessGame& withTrickyBag() {
        HeadlessGame& game = withBagOf({0, 1, 2, 0}, kBagDiamonds);
        // Bat 0 can take both its cards: 55 and twice ten make 75. Bat 1 is left locked, and bat 2
        // has no use for cards, so its card pays coins.
        setBat(game, 0, false, 1, 55);
        setBat(game, 2, false, Bat::kFullyUpgraded, 0);
        game.wait(kSettle);
        return game;
    }

    static void open(HeadlessGame& game) {
        game.tap("ClickOnBag:0");
        game.waitFor("bagOpenPanel");
    }

    /// Plays frame by frame, tapping whenever the bag allows, until the reveal is done or
    /// `afterFrame` says to stop.
    static void play(HeadlessGame& game, const std::function<bool(int frame)>& afterFrame = {}) {
        for (int frame = 0; !game.sees("Close_BagOpenPanel"); ++frame) {
            // Stops a reveal that never offers its close button. A failed ASSERT returns from
            // `play` only, so the caller carries on with its own checks.
            ASSERT_LT(frame, kFrameLimit);
            game.node("OpenBag").enabled ? game.tap("OpenBag") : game.frame();
            if (afterFrame && !afterFrame(frame)) return;
        }
    }
};

TEST_F(Reveal, AFirstBagShowsOneCardATapAndTheSameAfterAKill) {
    HeadlessGame& game = arrive({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", 0}}});
    const auto turnCards = [&] {
        open(game);
        EXPECT_EQ(game.text("cardCountText"), "x 3");
        std::vector<std::string> texts;
        for (const char* shown : {"coinValueText", "diamondValueText", "batNameText"}) {
            game.tap("OpenBag");
            game.tap("OpenBag");  // Too soon to count.
            game.wait(1.2);
            game.tap({640, 280});  // The card is not the bag.
            texts.push_back(textsOf(game, shown).at(0));
        }
        return texts;
    };
    const std::vector<std::string> cards = turnCards();
    // All three cards have been turned, yet the wallet is unchanged: the payment comes later, so a
    // kill here must show the same cards again.
    EXPECT_EQ(coinsOf(game), kCoins);
    killAndReturn(game);
    EXPECT_EQ(turnCards(), cards);

    game.back();
    EXPECT_TRUE(game.sees("bagOpenPanel"));
    EXPECT_FALSE(game.sees("OpenSettingPanel"));
    game.waitFor("Close_BagOpenPanel");
    EXPECT_EQ("+ " + std::to_string(coinsOf(game) - kCoins), cards[0]);
    EXPECT_EQ("+ " + std::to_string(diamondsOf(game) - kDiamonds), cards[1]);
    game.back();
    EXPECT_FALSE(game.sees("bagOpenPanel"));
    EXPECT_TRUE(game.sees("OpenSettingPanel"));
    EXPECT_EQ(game.prefs().getInt("BAG_ID0"), -1);
}

TEST_F(Reveal, CreditsCardsUnlocksBatsAndPaysSurplusInCoins) {
    HeadlessGame& game = withTrickyBag();
    open(game);
    play(game);
    EXPECT_EQ(game.text("replaceCoinText"), "+1000");
    EXPECT_EQ(coinsOf(game), kCoins + kBagCoins + 1000);
    EXPECT_EQ(diamondsOf(game), kDiamonds + kBagDiamonds);
    EXPECT_EQ(batOf(game, 0).currentCards, 75);
    EXPECT_FALSE(batOf(game, 1).isLock);
    // Unlocking takes six of the card's ten, which leaves 4.
    EXPECT_EQ(batOf(game, 1).currentCards, 4);
    EXPECT_EQ(batOf(game, 2).currentCards, 0);

    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(game.prefs().getInt("isBagnotOpenCompletely0", -1), 0);
    for (const char* key : {"coinValue", "diamondValue", "slotID_GenerateBagReward", "CardNo"}) {
        EXPECT_THAT(folderOf(game).read("preferences.json"), testing::Not(testing::HasSubstr(key)));
    }
}

TEST_F(Reveal, ComesToItsEndWhenACardsBatLeavesTheCatalogue) {
    HeadlessGame& game = withBagOf({1, 2, 3, 4});
    open(game);
    // The draw still names bat 2, which no longer exists under that id. Its card must credit
    // nobody and must not keep the cards after it from being paid.
    game.run([] { BatNGlovesUpgradeManager::instance().findBat(2)->batId = 77; });
    play(game);
    EXPECT_EQ(batOf(game, 77).currentCards, 0);
    EXPECT_FALSE(batOf(game, 3).isLock);
}

TEST_F(Reveal, AKillBetweenAnyTwoFramesEndsAsAnUndisturbedRevealDoes) {
    const auto reveal = [](HeadlessGame& game) {
        // The second pass finishes what a kill cut short. If the kill came after the bag was used
        // up, there is nothing left to open.
        if (!slotOf(game, 0).holdsBag()) return;
        open(game);
        play(game);
    };
    const Holdings held = sweepKills({[this]() -> HeadlessGame& { return withTrickyBag(); }, reveal, reveal});
    EXPECT_EQ(held.coins, kCoins + kBagCoins + 1000);
    EXPECT_EQ(held.diamonds, kDiamonds + kBagDiamonds);
    EXPECT_EQ(held.bags, 0);
}

TEST_F(Reveal, APauseAfterEveryFrameEndsAsAnUndisturbedRevealDoes) {
    HeadlessGame& undisturbed = withTrickyBag();
    open(undisturbed);
    play(undisturbed);
    HeadlessGame& game = withTrickyBag();
    open(game);
    play(game, [&](int) {
        game.pause();
        game.resume();
        return true;
    });
    EXPECT_EQ(Holdings::of(game), Holdings::of(undisturbed));
}

TEST_F(Reveal, AResumeGivesBackOnlyWhatThePauseTook) {
    HeadlessGame& game = withBagOf({1, 2, 3, 4});
    open(game);
    // Stops at the first frame on which the coins differ, so the bag's 900 are already in the
    // wallet when the pause takes them back.
    play(game, [&](int) { return coinsOf(game) == kCoins; });
    game.pause();
    EXPECT_EQ(coinsOf(game), kCoins);
    game.resume();
    EXPECT_EQ(coinsOf(game), kCoins + kBagCoins);

    // With fewer coins than the bag paid, the pause can take only the 100 that are there. The
    // resume must return those 100, not 900.
    setCoins(game, 100);
    game.pause();
    EXPECT_EQ(coinsOf(game), 0);
    game.resume();
    EXPECT_EQ(coinsOf(game), 100);
}

TEST_F(Reveal, TwinCardsUnlockOnceAndShareTheirUpgrade) {
    HeadlessGame& game = withBagOf({1, 99, 1, 98});
    open(game);
    play(game);
    // Two cards of ten less six for the unlock leave 14, and both cards show that shared count.
    // The upgrade then spends 12 cards and 400 coins, so both go to 2 of 15.
    EXPECT_THAT(textsOf(game, "currentCardText"), ElementsAre("14/12", "14/12"));
    EXPECT_EQ(timesLogged(game, "bats"), 1);

    game.wait(kSettle);
    press(game, "UpgradeBat:2");
    EXPECT_THAT(textsOf(game, "currentCardText"), ElementsAre("2/15", "2/15"));
    EXPECT_FALSE(game.sees("UpgradeBat:1"));
    EXPECT_EQ(coinsOf(game), kCoins + kBagCoins - 400);
}

TEST_F(Reveal, ABagMarkedAsDrawnWithoutADrawIsDrawnAfresh) {
    HeadlessGame& game =
        arrive({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", 0}, {"isBagnotOpenCompletely0", 1}}});
    open(game);
    play(game);
    // The contents are random here, so the test asks only that some coins were paid.
    EXPECT_GT(coinsOf(game), kCoins);
}

}  // namespace
}  // namespace tallowby
