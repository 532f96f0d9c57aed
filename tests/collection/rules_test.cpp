/*
 * Checks the catalogue, bat rules, bag draws and slot prices by calling the collection code
 * directly, without launching a game. The bat tests begin with packagedBats, which parses the
 * packaged JSON through batsOf, so their expected numbers rest on that data as well as on the
 * code. Each test alters its own copy of the bats. The draw tests build Random from a constant and
 * pass a shuffled list through rarityPools into BatDraw.
 */
#include <gmock/gmock.h>

#include <set>

#include "collection/bags/bag_draw.h"
#include "collection/bags/bag_slot.h"
#include "collection/bats/catalogue_text.h"
#include "collection/screen/bats_n_gloves_system.h"
#include "platform/assets.h"
#include "platform/json_reader.h"
#include "platform/text.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<Bat> batsOf(std::string_view text) {
    std::vector<Bat> bats;
    readCatalogue(text, bats);
    return bats;
}

std::vector<Bat> packagedBats() {
    return batsOf(Assets::packaged().read("data/bats.json"));
}

TEST(Catalogue, StartsWithOneUnlockedBatOfSixteen) {
    const std::vector<Bat> bats = packagedBats();
    ASSERT_EQ(bats.size(), 16u);
    for (const Bat& bat : bats) {
        EXPECT_EQ(bat.isLock, bat.batId != 0);
        // The id alone fixes the expected group: 4 is Common and needs 75 cards, 5 is Rare and
        // needs 78, 10 is still Rare and 11 is Epic. The pools in the BagDraw tests use the same
        // borders.
        EXPECT_EQ(bat.totalCardsToUpgradeMax(), bat.batId < 5 ? 75 : 78);
        EXPECT_EQ(bat.rarity(), bat.batId < 5    ? Rarity::Common
                                : bat.batId < 11 ? Rarity::Rare
                                                 : Rarity::Epic);
    }
}

TEST(Catalogue, IsWrittenInAFixedOrderAndReadByPosition) {
    std::vector<Bat> bats = packagedBats();
    // A count that differs from the packaged one shows that the text is made from the bats passed
    // in, and gives the later replacement a ":31," to find.
    bats[0].currentCards = 31;
    const std::string text = catalogueText(bats);
    EXPECT_THAT(JsonReader::parse(text)["15"].keys(),
                ElementsAre("batId", "batName", "batType", "isLock", "unlockText", "initialSixValue",
                            "initialReduceStumpHitsValue", "initialReduceCatchesValue",
                            "currentBatUpgradeLevel", "currentCards", "requiredCardToUnlock", "LevelUp"));
    // Bat 0's entry closes straight after currentCards, so the progress text carries no name,
    // type, unlock text or upgrade list.
    EXPECT_THAT(progressText(bats),
                testing::StartsWith(R"({"0":{"batId":0,"isLock":false,"initialSixValue":10,)"
                                    R"("initialReduceStumpHitsValue":10,"initialReduceCatchesValue":10,)"
                                    R"("currentBatUpgradeLevel":1,"currentCards":31},"1":)"));

    // Bat 0 gets the outer key 77, its card count becomes a quoted string and each true becomes
    // "True". Equal bats after reading show that the outer key does not decide the id and that
    // quoted numbers and booleans are accepted.
    const std::string loose =
        replaceAll(replaceAll(replaceAll(text, R"({"0":{"batId")", R"({"77":{"batId")"), ":31,", R"(:"31",)"),
                   ":true", R"(:"True")");
    EXPECT_EQ(batsOf(loose), bats);
}

TEST(BatRules, FourUpgradesEndAtTheMaximum) {
    Bat bat = packagedBats()[1];
    // 75 is this bat's whole need, so the unlock and the four upgrades together must leave exactly
    // 0 cards. While the bat is locked, even that many cards do not make it upgradable.
    bat.addCards(75);
    EXPECT_FALSE(bat.canUpgrade());
    ASSERT_TRUE(bat.canUnlock());
    bat.unlock();
    std::vector<int> levels;
    while (bat.canUpgrade()) {
        bat.upgrade();
        levels.push_back(bat.currentBatUpgradeLevel);
    }
    EXPECT_THAT(levels, ElementsAre(2, 3, 4, Bat::kFullyUpgraded));
    EXPECT_EQ(bat.currentCards, 0);
    EXPECT_THAT(
        (std::array{bat.initialSixValue, bat.initialReduceStumpHitsValue, bat.initialReduceCatchesValue}),
        ElementsAre(30, 20, 30));
    // At the maximum nextUpgrade still returns an entry, so callers can read a price there.
    EXPECT_EQ(bat.nextUpgrade().upgradeCoinValue, 5000);
}

TEST(BatRules, ACardIsSurplusWhenTheBatCannotSpendIt) {
    struct Case {
        bool isLock;
        int level, held;
        bool surplus;
    };
    // With 8 more cards, a level 2 bat holding 49 reaches 57, which it can still spend; holding 50
    // it reaches 58, one too many. A locked bat is not in surplus even at 78, and levels 0 and 9
    // answer false. The INT32_MAX case needs a sum that does not wrap round.
    for (const Case& each : {Case{false, 2, 49, false},
                             {false, 2, 50, true},
                             {false, -1, 0, true},
                             {true, 1, 70, false},
                             {false, 0, 99, false},
                             {false, 9, 99, false},
                             {false, 1, INT32_MAX, true}}) {
        Bat bat = packagedBats()[0];
        bat.isLock = each.isLock;
        bat.currentBatUpgradeLevel = each.level;
        bat.currentCards = each.held;
        EXPECT_EQ(bat.isSurplus(8), each.surplus) << each.level << " holding " << each.held;
    }
}

TEST(BatRules, TilesGoSelectedThenUpgradableThenUnlockedThenLocked) {
    std::vector<Bat> bats = packagedBats();
    bats.resize(8);
    for (int unlocked : {2, 3, 5, 6}) bats[unlocked].isLock = false;
    bats[0].currentCards = bats[3].currentCards = 12;
    // Bat 2 is selected, 3 and 0 hold enough cards to upgrade, 6 and 5 are merely unlocked, and 1,
    // 4 and 7 are locked. The upgradable and unlocked groups run from high id to low, the locked
    // one from low to high.
    EXPECT_THAT(displayOrder(bats, 2), ElementsAre(2, 3, 0, 6, 5, 1, 4, 7));
}

TEST(BagDraw, ShufflesEachRarityWithinItsOwnPositions) {
    Random random(7);
    const std::vector<int> list = shuffledBatList(random);
    EXPECT_FALSE(std::ranges::is_sorted(list));
    const RarityPools pools = rarityPools(list, true);
    EXPECT_THAT(pools[0], UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(pools[1], UnorderedElementsAre(5, 6, 7, 8, 9, 10));
    EXPECT_THAT(pools[2], UnorderedElementsAre(11, 12, 13, 14, 15));

    std::vector<int> read;
    readBatList(batListString(list), read);
    EXPECT_EQ(read, list);
}

TEST(BagDraw, TheRollPicksThePool) {
    Random random(1);
    BatDraw draw({{{1}, {7}, {12}}}, {60, 90, 95}, 3);
    // Each limit belongs to its own pool: 60 still takes the first and 61 the second. The order of
    // the pairs matters, because 96 first yields bat 3, the constructor's last argument, while the
    // later 100 goes to the third pool. A pool of one bat may repeat.
    const std::pair<int, int> rollsAndBats[] = {{96, 3}, {60, 1},  {1, 1},   {61, 7},
                                                {90, 7}, {91, 12}, {100, 12}};
    for (const auto& [roll, bat] : rollsAndBats) EXPECT_EQ(draw.next(random, roll), bat) << roll;
}

TEST(BagDraw, AnEmptyPoolLeavesItToTheCommonOneWhichNeverRepeatsAtOnce) {
    Random random(1);
    // Passing false keeps the rarer bats out of the pools. With limits of 0, 50 and 100 no roll
    // from 1 to 100 selects the common pool itself, so every draw here tests the fallback.
    BatDraw draw(rarityPools(shuffledBatList(random), false), {0, 50, 100}, 0);
    std::vector<int> drawn;
    for (int roll = 1; roll <= 100; ++roll) drawn.push_back(draw.next(random, roll));
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre(0, 1, 2, 3, 4));
}

TEST(BagDraw, OnlyABagOfOneCardHoldsBothCurrenciesAndNeverTheirMaxima) {
    const auto outcomes = [](int batCards) {
        Random random(1);
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 200; ++i) {
            // The upper limits are exclusive: 50 to 52 gives 50 or 51 coins, and 1 to 3 gives 1 or
            // 2 diamonds. 200 draws leave ample room for each of the four pairs to turn up, which
            // the exact match below requires.
            const BagRewardData reward = drawCurrency(random, {true, true, batCards}, {50, 52, 1, 3});
            seen.emplace(reward.coinvalue, reward.diamondValue);
        }
        return seen;
    };
    using testing::Pair;
    EXPECT_THAT(outcomes(1), ElementsAre(Pair(50, 1), Pair(50, 2), Pair(51, 1), Pair(51, 2)));
    EXPECT_THAT(outcomes(3), ElementsAre(Pair(0, 1), Pair(0, 2), Pair(50, 0), Pair(51, 0)));
}

TEST(BagSlotRules, ThePriceFallsByFifths) {
    const BagKindConfig kind{.bagTimeInMinute = 60, .bagUnlockGems = 23};
    BagSlot slot{.bagId = 0, .bagState = BagState::Unlocking};
    EXPECT_EQ(slot.unlockDiamondValue(kind), std::nullopt) << "no time has been measured yet";
    // A fifth of 23 is 4 in whole numbers, so the price drops by 4 for each fifth of the hour
    // gone: 23, 19, 15, 11, 7. Exactly 48 minutes already counts as the cheaper band, and overdue
    // time stays at 7.
    const std::pair<double, int> minutesAndPrices[] = {{48.01, 23}, {48, 19}, {36, 15},
                                                       {24, 11},    {12, 7},  {-1, 7}};
    for (const auto& [minutes, price] : minutesAndPrices) {
        slot.bagDifferenceTime = ConvertMinuteToMilisecond(minutes);
        EXPECT_EQ(slot.unlockDiamondValue(kind), price) << minutes;
    }
    // A fifth of 4 rounds down to 0, so a price this small never falls, even with the time
    // overdue.
    EXPECT_EQ(slot.unlockDiamondValue({.bagTimeInMinute = 60, .bagUnlockGems = 4}), 4);
}

TEST(BagSlotRules, ATimeShowsItsTwoLargestUnits) {
    // 1500 minutes are 25 hours, shown as one day and one hour with the minutes dropped. Negative
    // time shows as zero.
    const std::pair<float, std::string> cases[] = {
        {30, "30m:00s"}, {90, "01h:30m"}, {1500, "01d:01h"}, {0, "00m:00s"}, {-5, "00m:00s"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(GetTimeStringfromMinutes(minutes), text);
}

}  // namespace
}  // namespace tallowby
