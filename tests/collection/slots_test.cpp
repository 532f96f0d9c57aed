/*
 * Follows bags through the four slots of a headless game: winning, waiting, paying, watching
 * videos and opening. Bags enter through giveBag, saved preferences or restore, which feeds the
 * manager the zipped and encoded list a server would send. Tests then tap the slot's buttons, move
 * the simulated clock and compare the screen with the manager's slots and the saved preferences.
 * Prices and times come from the configuration held by BagRewardSystem, which one test takes away
 * and another edits.
 */
#include <fmt/core.h>

#include "collection/bags/bag_reward_system.h"
#include "collection_fixture.h"
#include "contracts/pref_keys.h"
#include "platform/codecs.h"

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Slots : public CollectionTest {
protected:
    static constexpr int kRare = 1;
    static constexpr int kEpic = 2;

    // Works only while no other bag is unlocking, because the UnlockBag button is hidden
    // otherwise.
    static void startUnlocking(HeadlessGame& game, int slotId) {
        press(game, fmt::format("ClickOnBag:{}", slotId));
        press(game, "UnlockBag");
    }

    void passMinutes(HeadlessGame& game, double minutes) {
        game.pause();
        // The clock moves while the game is paused, so the bag's time must be worked out again on
        // resuming. The wait is in seconds: 13 minutes are 780.
        simulation.wait(minutes * 60);
        game.resume();
        game.wait(kSettle);
    }

    // Builds one slot's JSON in the member order the manager writes, so the same text serves as
    // input and as expected output. Doubled braces are literal ones for fmt. The default start
    // suits bags whose timer is not running.
    static std::string member(int slotId, int kind, int state,
                              std::string_view start = "01-01-0001 00:00:00") {
        return fmt::format(R"({{"slotId":{},"bagId":{},"bagState":{},"lobbyNumber":3,"StartTime":"{}"}})",
                           slotId, kind, state, start);
    }

    static void restore(HeadlessGame& game, const std::string& slotData) {
        game.run([&] { BagSlotManager::instance().AssignSlotDataFromServer(slotData); });
    }
};

TEST_F(Slots, AWonBagTakesTheFirstFreeSlotAndAFifthIsNotKept) {
    // Slot 0 is occupied beforehand, and the three pending values describe a bag won in a match
    // but not yet placed, so it has to land in slot 1.
    HeadlessGame& game = arrive({.preferences = {{"BAG_STATE0", 3},
                                                 {"BAG_ID0", kEpic},
                                                 {std::string(pref::kMatchBagPending), 1},
                                                 {std::string(pref::kMatchBagKind), kRare},
                                                 {std::string(pref::kMatchBagLobby), 3}}});
    EXPECT_EQ(slotOf(game, 0).bagId, kEpic);
    EXPECT_EQ(game.prefs().getInt("BAG_STATE1"), 1);
    EXPECT_EQ(game.prefs().getInt("BAG_ID1"), kRare);
    EXPECT_EQ(game.prefs().getInt("BAG_LobbyNumber1"), 3);
    EXPECT_EQ(game.text("lockStateTimerText"), "30m:00s");
    EXPECT_THAT(
        game.run([] { return unzipText(decodeBase64(BagSlotManager::instance().allSlotDataSaveString())); }),
        HasSubstr("\"1\":" + member(1, kRare, 1)));

    // Two slots are free for three bags. The kinds 0 and 0 fill them, so finding kind 0 in slot 3
    // shows that the epic bag did not push one out.
    for (int kind : {0, 0, kEpic}) giveBag(game, kind, 0);
    EXPECT_FALSE(game.run([] { return BagSlotManager::instance().CheckAnySlotEmpty(); }));
    EXPECT_EQ(slotOf(game, 3).bagId, 0);
}

TEST_F(Slots, WaitingLowersThePriceAndReadiesTheBagAcrossARestart) {
    HeadlessGame& game = arrive();
    giveBag(game, kRare, 2);
    startUnlocking(game, 0);
    EXPECT_EQ(game.text("unlockStateOpenNowDiamondValueText"), "15");

    passMinutes(game, 13);
    // About 17 of the 30 minutes are left, which is the third of five price bands. A fifth of 15
    // is 3, so the price is 15 - 2 * 3 = 9.
    EXPECT_EQ(game.text("unlockStateOpenNowDiamondValueText"), "9");
    killAndReturn(game);
    EXPECT_THAT(game.text("unlockStateTimerText"), StartsWith("16m:"));
    EXPECT_EQ(game.text("unlockStateOpenNowDiamondValueText"), "9");

    // 13 and 17 minutes make up the full 30, so the bag becomes ready without costing a diamond.
    passMinutes(game, 17);
    EXPECT_TRUE(game.sees("readyText"));
    EXPECT_EQ(diamondsOf(game), kDiamonds);

    // The timer's end must not carry over to the slot's next bag.
    game.run([] { BagSlotManager::instance().BagCompletelyOpen(0); });
    giveBag(game, kRare, 2);
    press(game, "ClickOnBag:0");
    press(game, "BagReadyToOpen");
    EXPECT_EQ(slotOf(game, 0).bagState, BagState::Ready);
    EXPECT_EQ(diamondsOf(game), kDiamonds - 15);
}

TEST_F(Slots, OnlyOneUnlocksAtATimeButAnotherCanBePaidFor) {
    HeadlessGame& game = arrive();
    giveBag(game, kEpic, 4);
    giveBag(game, kEpic, 4);
    startUnlocking(game, 0);

    press(game, "ClickOnBag:1");
    EXPECT_EQ(game.text("bagNameText"), "Epic Bag");
    EXPECT_EQ(game.text("rewardCoinText"), "Upto 1500");
    EXPECT_TRUE(game.sees("warningText"));
    EXPECT_FALSE(game.sees("UnlockBag"));
    // Paying opens the second bag at once although the first is still unlocking, and leaves 10
    // diamonds, too few for the first.
    press(game, "BagReadyToOpen");
    EXPECT_TRUE(game.sees("BagOpen"));
    EXPECT_EQ(diamondsOf(game), 10);
    press(game, "Close_DetailsPanel");

    press(game, "ClickOnBag:0");
    press(game, "BagReadyToOpen");
    EXPECT_TRUE(game.sees("notEnoughPopup"));
    EXPECT_EQ(slotOf(game, 0).bagState, BagState::Unlocking);
    // The refused payment must not be logged, so the count stays at the one that went through.
    EXPECT_EQ(timesLogged(game, "spend_diamonds"), 1);

    game.back();
    EXPECT_TRUE(game.sees("bagRewardsDetailsPanel")) << "the back key closes one thing at a time";
    game.back();
    EXPECT_FALSE(game.sees("bagRewardsDetailsPanel") || game.sees("quitPopup"));
}

TEST_F(Slots, EachVideoSkipsAnHour) {
    HeadlessGame& game = arrive();
    giveBag(game, kEpic, 4);
    startUnlocking(game, 0);
    press(game, "ClickOnBag:0");
    // Leaves the details panel open, so the second call finds the button without tapping the bag
    // again.
    const auto watchVideo = [&] {
        game.waitFor("WatchAd_ReduceTime");
        game.tap("WatchAd_ReduceTime");
        game.waitFor("CloseTestAd");
        press(game, "CloseTestAd");
    };

    watchVideo();
    EXPECT_THAT(game.text("unlockingTakesText"), StartsWith("Unlocking Takes : 59m:"));
    // The bag takes two hours and just under one is left. That is the third price band, two steps
    // below the full price.
    EXPECT_EQ(game.text("diamondValueforOpenBagText"), "24");
    watchVideo();
    EXPECT_TRUE(game.sees("BagOpen"));
    EXPECT_FALSE(game.sees("WatchAd_ReduceTime"));
}

TEST_F(Slots, EverythingWaitsForTheConfiguration) {
    HeadlessGame& game = arrive();
    // Takes the configuration out of the running system and keeps a copy to hand back later.
    const auto config = game.run([] { return *std::exchange(BagRewardSystem::instance().config, {}); });
    // Slot 0 began unlocking in 2020 and slot 1 is already ready. Without a configuration the
    // manager has no duration to compare with, so slot 0 must stay as it is and neither tap may
    // open a panel.
    restore(game, encodeBase64(zipText('[' + member(0, kRare, 2, "01-01-2020 00:00:00") + ',' +
                                       member(1, kRare, 3) + ']')));
    press(game, "ClickOnBag:0");
    press(game, "ClickOnBag:1");
    EXPECT_EQ(slotOf(game, 0).bagState, BagState::Unlocking);
    EXPECT_FALSE(game.sees("bagRewardsDetailsPanel") || game.sees("bagOpenPanel"));

    // Once the values arrive, slot 0 turns ready by itself, with no further tap.
    game.run([&] { BagRewardSystem::instance().AssignServerValues(config); });
    game.wait(kSettle);
    EXPECT_EQ(slotOf(game, 0).bagState, BagState::Ready);
}

TEST_F(Slots, ATapWithoutTheNetworkOnlySaysSo) {
    HeadlessGame& game = arrive();
    giveBag(game, 0, 0);
    game.net(false);
    game.tap("ClickOnBag:0");
    EXPECT_THAT(game.text("toastText"), StartsWith("No Internet connection..."));
    EXPECT_FALSE(game.sees("bagRewardsDetailsPanel"));
}

TEST_F(Slots, DamageLeavesTheOtherSlotsAsTheyWere) {
    // The unreadable start time sends an unlocking bag back to Locked instead of losing it.
    HeadlessGame& game =
        arrive({.preferences = {{"BAG_STATE1", 2}, {"BAG_ID1", kEpic}, {"START_TIME1", "soon"}}});
    EXPECT_EQ(slotOf(game, 1).bagState, BagState::Locked) << "the bag outlives its start time";

    // A sound entry for slot 3 comes first, so a reader that applied entries one by one would
    // leave a bag there before meeting the damaged one.
    const auto listed = [](const std::string& second) {
        return encodeBase64(zipText('[' + member(3, kRare, 3) + ',' + second + ']'));
    };
    // Each text fails at a later stage: base64, zlib, JSON, slot ids just outside 0 to 3, the
    // start time, and an entry without members.
    for (const std::string& damaged :
         {std::string("?"), encodeBase64("no zlib"), encodeBase64(zipText("{")), listed(member(4, 0, 1)),
          listed(member(-1, 0, 1)), listed(member(1, 0, 2, "soon")), listed("{}")}) {
        // Errors are cleared each time round, so every damaged text must account for exactly one.
        game.errors().clear();
        restore(game, damaged);
        EXPECT_EQ(game.errors().size(), 1u) << damaged;
        EXPECT_EQ(slotOf(game, 1).bagId, kEpic);
        EXPECT_EQ(game.prefs().getInt("BAG_ID1"), kEpic);
    }
    EXPECT_EQ(slotOf(game, 3).bagState, BagState::Empty) << "a damaged list is read whole, or not at all";

    // An unknown kind and state in a well-formed entry is not damage: the list is accepted and the
    // slot is emptied.
    restore(game, listed(member(1, 7, 9)));
    EXPECT_EQ(slotOf(game, 1).bagState, BagState::Empty);
}

TEST_F(Slots, TheDevelopersOddsMustAddUpBeforeTheyApply) {
    EXPECT_FALSE(arrive().sees("OpenBatcardRatio"));
    HeadlessGame& game = arrive({.dev = true});
    press(game, "OpenBatcardRatio");
    game.tap("lobby4bag");
    // Lobbies are numbered from 0 in the data, so the button for lobby 4 gives lobbyNumber 3, the
    // same index that odds reads below.
    EXPECT_EQ(slotOf(game, 0).lobbyNumber, 3);

    const auto odds = [&] {
        return game.run([] { return BagRewardSystem::instance().config->percentageCardShows[3]; });
    };
    game.tap("Lobby4_Button_Epic_Plus");
    game.tap("Ok_button");
    EXPECT_EQ(game.text("oddsMessage"), "lobby 4 : SUM NEEDS TO BE 100");
    // The stored odds are running totals: 50, 92, 100 stand for shares of 50, 42 and 8. Raising
    // Epic by 5 makes the sum 105, so nothing is applied.
    EXPECT_EQ(odds(), (PercentageCardShow{50, 92, 100}));
    game.tap("Lobby4_Button_Standard_Minus");
    game.tap("Ok_button");
    EXPECT_EQ(game.text("oddsMessage"), "Success");
    // With Standard lowered by 5 the shares are 45, 42 and 13, which add up to 100 and are stored
    // as running totals again.
    EXPECT_EQ(odds(), (PercentageCardShow{45, 87, 100}));
}

TEST_F(Slots, RareCardsWaitForTheThirdLobbysLevel) {
    HeadlessGame& game = arrive();
    // Returns the highest bat id found in 20 bags. Ids rise with rarity, so 4 means common bats
    // alone and anything above 10 means an epic one. It dereferences each result unchecked, which
    // relies on lobby 5 having odds.
    const auto bestOfManyBags = [] {
        int best = 0;
        for (int bag = 0; bag < 20; ++bag) {
            const auto contents = BagRewardSystem::instance().GenerateBagRewardData(kEpic, 5, 0);
            for (const BatCardsData& card : contents->batCardsData) best = std::max(best, card.batId);
        }
        return best;
    };
    const auto reachLevel = [](int level) {
        EconomyManager::instance().setMasterXpLevel(CodedNumber(level).text());
    };
    game.run([&] {
        reachLevel(3);
        EXPECT_EQ(bestOfManyBags(), 4);
        reachLevel(4);
        EXPECT_GT(bestOfManyBags(), 10);
        EXPECT_FALSE(BagRewardSystem::instance().GenerateBagRewardData(kEpic, 6, 0))
            << "a lobby without odds";
    });
}

}  // namespace
}  // namespace tallowby
