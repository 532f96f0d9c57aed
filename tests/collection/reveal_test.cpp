#include "collection/bags/saved_draw.h"
#include "collection_fixture.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

/// An epic bag's cards carry ten each.
constexpr int kEpic = 2;
constexpr int kBagCoins = 900;
constexpr int kBagDiamonds = 7;
constexpr int kFrameLimit = 2000;

struct Holdings {
    int coins;
    int diamonds;
    std::string catalogue;

    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << held.coins << " coins, " << held.diamonds << " diamonds, " << held.catalogue;
    }
};

class Reveal : public CollectionTest {
protected:
    /// A player whose first slot holds a ready bag, already drawn with these bats.
    HeadlessGame& withBagOf(std::vector<int> batIds, int diamonds = 0) {
        HeadlessGame& game = arrive({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", kEpic}}, .fps = 20});
        BagRewardData contents{kBagCoins, diamonds};
        for (int batId : batIds) contents.batCardsData.push_back({batId});
        game.run([&] { SavedDraw(prefs(), 0).save(contents); });
        return game;
    }

    /// Both currencies; a bat that unlocks; a fully upgraded one; and twice a bat that has a use for
    /// either card alone, so that judging the second after the first was paid would change its fate.
    HeadlessGame& withTrickyBag() {
        HeadlessGame& game = withBagOf({0, 1, 2, 0}, kBagDiamonds);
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
            ASSERT_LT(frame, kFrameLimit);
            game.node("OpenBag").enabled ? game.tap("OpenBag") : game.frame();
            if (afterFrame && !afterFrame(frame)) return;
        }
    }

    static Holdings holdingsOf(HeadlessGame& game) {
        return {coinsOf(game), diamondsOf(game),
                game.run([] { return BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer(); })};
    }

    std::string diskOf(const HeadlessGame& game) const {
        return folderOf(game).read("preferences.json") + folderOf(game).read(SaveLoad::kFileName);
    }

    /// An undisturbed reveal's result, and each frame of it that left the disk in a new state.
    std::pair<Holdings, std::vector<int>> rehearse() {
        HeadlessGame& game = withTrickyBag();
        std::vector<int> framesThatWrite;
        std::string disk;
        open(game);
        play(game, [&](int frame) {
            if (std::exchange(disk, diskOf(game)) != diskOf(game)) framesThatWrite.push_back(frame);
            return true;
        });
        const Holdings held = holdingsOf(game);
        game.kill();
        return {held, framesThatWrite};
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
    EXPECT_EQ(batOf(game, 1).currentCards, 4);
    EXPECT_EQ(batOf(game, 2).currentCards, 0);

    EXPECT_EQ(game.prefs().getInt("isBagnotOpenCompletely0", -1), 0);
    for (const char* key : {"coinValue", "diamondValue", "slotID_GenerateBagReward", "CardNo"}) {
        EXPECT_THAT(folderOf(game).read("preferences.json"), testing::Not(testing::HasSubstr(key)));
    }
}

TEST_F(Reveal, ComesToItsEndWhenACardsBatLeavesTheCatalogue) {
    HeadlessGame& game = withBagOf({1, 2, 3, 4});
    open(game);
    game.run([] { BatNGlovesUpgradeManager::instance().findBat(2)->batId = 77; });
    play(game);
    EXPECT_EQ(batOf(game, 77).currentCards, 0);
    EXPECT_FALSE(batOf(game, 3).isLock);
}

// A kill leaves what the disk holds, so killing once in each of its states covers every gap between
// two frames. The second round pauses first, as closing the window does.
TEST_F(Reveal, AKillBetweenAnyTwoFramesEndsAsAnUndisturbedRevealDoes) {
    const auto [expected, framesThatWrite] = rehearse();
    ASSERT_GE(framesThatWrite.size(), 8u) << "the start, the surplus and six credits";
    for (const bool pauseFirst : {false, true}) {
        for (const int lastFrame : framesThatWrite) {
            HeadlessGame& game = withTrickyBag();
            open(game);
            play(game, [&](int frame) { return frame < lastFrame; });
            if (pauseFirst) game.pause();
            killAndReturn(game);
            if (slotOf(game, 0).holdsBag()) {
                open(game);
                play(game);
            }
            EXPECT_EQ(holdingsOf(game), expected)
                << "after frame " << lastFrame << (pauseFirst ? ", paused" : "");
            game.kill();
        }
    }
}

TEST_F(Reveal, APauseAfterEveryFrameEndsAsAnUndisturbedRevealDoes) {
    const Holdings expected = rehearse().first;
    HeadlessGame& game = withTrickyBag();
    open(game);
    play(game, [&](int) {
        game.pause();
        game.resume();
        return true;
    });
    EXPECT_EQ(holdingsOf(game), expected);
}

TEST_F(Reveal, AResumeGivesBackOnlyWhatThePauseTook) {
    HeadlessGame& game = withBagOf({1, 2, 3, 4});
    open(game);
    play(game, [&](int) { return coinsOf(game) == kCoins; });
    game.pause();
    EXPECT_EQ(coinsOf(game), kCoins);
    game.resume();
    EXPECT_EQ(coinsOf(game), kCoins + kBagCoins);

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
    EXPECT_GT(coinsOf(game), kCoins);
}

}  // namespace
}  // namespace tallowby
