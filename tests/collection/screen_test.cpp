/*
 * Plays through the bat screen and the Challenge panel in a headless game, pressing named buttons
 * and reading back texts, coins, energy and logged events. The tests put bats into a chosen state
 * with setBat before opening a screen. Some then use killAndReturn to see what survives a restart,
 * so what they check afterwards comes from saved data.
 */
#include "collection/bags/bag_reward_system.h"
#include "collection_fixture.h"
#include "contracts/scenes.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

class BatScreens : public CollectionTest {
protected:
    static int selectedBatOf(HeadlessGame& game) {
        return game.run([] { return PlayerProfileManager::instance().SelectedBatIdValue(); });
    }
    static int energyOf(HeadlessGame& game) {
        return game.run([] { return EconomyManager::instance().energy(); });
    }
};

TEST_F(BatScreens, CardsUnlockUpgradeAndSelectABatForGood) {
    HeadlessGame& game = arrive();
    setBat(game, 3, true, 1, 18);
    press(game, "OpenBatSystem");
    EXPECT_THAT(textsOf(game, "batNameText"),
                ElementsAre("Ballistic", "Genesis", "Cobra", "Beast", "Rocket"));
    // Opening the screen has already unlocked bat 3, without a press: 6 of its 18 cards paid for
    // the unlock, and the other 12 are just enough for the first upgrade.
    EXPECT_THAT(textsOf(game, "cardCountText"), ElementsAre("0/12", "12/12", "0/6", "0/6", "0/6"));
    EXPECT_EQ(timesLogged(game, "bat_unlock"), 1);

    press(game, "UpgradeBat:3");
    EXPECT_EQ(coinsOf(game), kCoins - 400);
    EXPECT_EQ(selectedBatOf(game), 0);
    press(game, "SelectBat:3");
    // Bat 1 is still locked, so this press must change nothing; Genesis is still the selected bat
    // after the restart.
    press(game, "SelectBat:1");

    killAndReturn(game);
    EXPECT_EQ(batOf(game, 3).initialSixValue, 30);
    press(game, "Button_Challenge");
    EXPECT_EQ(game.text("batNameText"), "Genesis");
    EXPECT_EQ(game.text("batLevelText"), "2");
    EXPECT_EQ(game.text("cardCountText"), "0/15");
}

TEST_F(BatScreens, TheLastUpgradeNeedsTheNetworkAndTheCoins) {
    HeadlessGame& game = arrive();
    setBat(game, 0, false, 4, 24);
    press(game, "OpenBatSystem");
    press(game, "UpgradeBat:0");
    press(game, "Button_CancelNotEnoughCoin");

    // Exactly the price of the last upgrade, so a successful purchase ends at 0 coins. The offline
    // attempt before it must take neither coins nor a level.
    setCoins(game, 5000);
    game.net(false);
    press(game, "UpgradeBat:0");
    EXPECT_EQ(batOf(game, 0).currentBatUpgradeLevel, 4);
    EXPECT_EQ(coinsOf(game), 5000);

    game.net(true);
    press(game, "UpgradeBat:0");
    EXPECT_EQ(game.text("batLevelText"), "M");
    EXPECT_EQ(textsOf(game, "cardCountText").front(), "Max");
    EXPECT_FALSE(game.sees("UpgradeBat:0"));
    EXPECT_EQ(coinsOf(game), 0);
}

TEST_F(BatScreens, ADevelopersCardsUnlockABat) {
    HeadlessGame& game = arrive({.dev = true});
    press(game, "OpenBatSystem");
    press(game, "AddC:2");
    press(game, "AddCard:2");
    EXPECT_EQ(textsOf(game, "batNameText").at(1), "Beast");
    // The two buttons add 11 cards between them: 6 go on the unlock and 5 remain towards the 12 of
    // the first upgrade.
    EXPECT_EQ(textsOf(game, "cardCountText").at(1), "5/12");
}

TEST_F(BatScreens, PlayTakesOneEnergyAndLaunchesUnlessThePanelIsLeft) {
    HeadlessGame& game = arrive();
    const int full = energyOf(game);
    press(game, "Button_Challenge");
    game.tap("TranslateEnergy");
    // A second tap while the first is being handled must not take a second energy. Leaving the
    // panel stops the launch but does not give the energy back.
    game.tap("TranslateEnergy");
    game.back();
    // Gives a launch that the back key failed to stop time to show itself.
    game.wait(2);
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    EXPECT_FALSE(game.sees("AdLoadingpanel"));
    EXPECT_EQ(energyOf(game), full - 1);

    // One energy is already spent, so this takes the rest and leaves 0.
    game.run([&] { EconomyManager::instance().ReduceEnergy(full - 1); });
    press(game, "Button_Challenge");
    press(game, "TranslateEnergy");
    EXPECT_TRUE(game.sees("energyFillPopup"));
    game.back();

    game.run([] { EconomyManager::instance().AddEnergy(1); });
    // Closing the popup leaves the Challenge panel open, so play can be tapped again without
    // reopening it.
    game.tap("TranslateEnergy");
    game.waitForScene(scene::kChallenge);
    EXPECT_EQ(energyOf(game), 0);
}

TEST_F(BatScreens, ADamagedCatalogueAndBatListAreLoggedAndPlayGoesOn) {
    HeadlessGame& game = arrive();
    setBat(game, 0, false, 2, 5);
    game.wait(kSettle);
    game.run([] {
        Game& record = SaveLoad::savedGames();
        std::string text = record.BatUpgradeSystem();
        // The 7 characters replaced are the quoted key of bat 2, so that entry alone loses its id
        // while the text stays valid JSON.
        record.setBatUpgradeSystem(text.replace(text.find("\"batId\":2"), 7, "\"other\""));
        record.setRandomListBatsID("3,x,1");
    });
    killAndReturn(game);
    EXPECT_TRUE(game.logged("catalogue is damaged") && game.logged("bat list is damaged"));
    // Damage to one entry must not cost bat 0 its saved cards.
    EXPECT_EQ(batOf(game, 0).currentCards, 5);
    EXPECT_EQ(batOf(game, 15).batName, "King");
    EXPECT_TRUE(game.run([] { return BagRewardSystem::instance().GenerateBagRewardData(2, 5, 0); }));
}

}  // namespace
}  // namespace tallowby
