/*
 * Drives the menu by button presses and the back key, and checks which panel, popup, toast or link
 * each leads to. The tests start from `onMainPanel`, and several compare the menu state with the
 * objects in sight, so that neither can change without the other. Steps within a test build on
 * each other: what one leaves open is where the next begins.
 */
#include "menu/menu_test.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using MenuNavigationTest = MenuTest;

TEST_F(MenuNavigationTest, EachPanelHasItsStateAndBarsAndTheBackKeyLeadsHome) {
    struct Case {
        const char* button;
        const char* shown;
        MenuState state;
        bool energy;
        bool wallet;
    };
    HeadlessGame& game = onMainPanel();
    // The cases share one game, so each has to end at home for the next button to be within reach.
    // Both flags are compared for equality, so a bar that shows where it should not fails too:
    // Button_Challenge needs the energy in sight and the coin panel gone.
    for (const Case& c : {Case{"Button_PlayOff", "allPanel:1", MenuState::PracticeSetup, false, true},
                          {"OpenLeaderBoardPanel", "allPanel:4", MenuState::Leaderboard, false, false},
                          {"OpenProfileDataPanel", "allPanel:5", MenuState::Profile, false, false},
                          {"Button_Multiplayer", "allPanel:6", MenuState::Lobbies, true, true},
                          {"OpenBatSystem", "allPanel:7", MenuState::BatsFromMain, false, true},
                          {"OpenSettingPanel", "allPanel:8", MenuState::Settings, false, false},
                          {"Button_Challenge", "GamePlayPowerUpsPanel", MenuState::PreGame, true, false}}) {
        SCOPED_TRACE(c.button);
        press(game, c.button);
        EXPECT_TRUE(game.sees(c.shown));
        EXPECT_EQ(menuStateOf(game), c.state);
        EXPECT_EQ(game.sees("currentEnergyText"), c.energy);
        EXPECT_EQ(game.sees("upperCoinPanelObject"), c.wallet);
        EXPECT_FALSE(game.sees("slotPanel") || game.sees("characterCamera"));

        game.back();
        EXPECT_EQ(menuStateOf(game), MenuState::Main);
        EXPECT_FALSE(game.sees(c.shown));
        for (const char* home :
             {"slotPanel", "characterCamera", "upperCoinPanelObject", "upperLevelObjectList:0"}) {
            EXPECT_TRUE(game.sees(home)) << home;
        }
    }
}

TEST_F(MenuNavigationTest, TheBackKeyClosesOneOverlayAtATime) {
    HeadlessGame& game = onMainPanel();
    press(game, "Button_Challenge");
    press(game, "Button_OpenEnergyFillPopup");
    // The sum is meant to exceed what the player holds, as the refusal is what raises the popup.
    // It lies over the energy popup and the pre-game panel, which makes three layers to close.
    game.run([] { EconomyManager::instance().ReduceDiamonds(1'000'000); });
    EXPECT_TRUE(game.sees("notEnoughDiamondsObject"));
    EXPECT_FALSE(game.sees("notEnoughCoinsObject"));

    // While an ad is loading the back key must do nothing. Had it closed a layer, the first pass
    // of the loop below would miss notEnoughPopup.
    game.run([] { menuRequests().AdLoadingpanel.raise(true); });
    game.back();
    game.run([] { menuRequests().AdLoadingpanel.raise(false); });
    game.wait(0.1);

    for (const char* top : {"notEnoughPopup", "energyFillPopup", "GamePlayPowerUpsPanel"}) {
        ASSERT_TRUE(game.sees(top)) << top;
        game.back();
        EXPECT_FALSE(game.sees(top)) << top;
    }
    game.back();
    EXPECT_EQ(menuStateOf(game), MenuState::QuitPopup);
    game.back();
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    EXPECT_FALSE(game.sees("quitPopup"));
}

TEST_F(MenuNavigationTest, OnlineButtonsOnlyToastOnceTheNetworkHasGone) {
    HeadlessGame& game = onMainPanel();
    game.net(false);
    for (const char* button : {"Button_Challenge", "Button_Multiplayer", "OpenLeaderBoardPanel",
                               "Button_OpenEnergyFillPopup", "RewardAdsCoin"}) {
        SCOPED_TRACE(button);
        // Waits out the previous button's toast, whose text would otherwise satisfy the check for
        // this one.
        game.waitWhile("toastText");
        game.tap(button);
        EXPECT_THAT(game.text("toastText"), StartsWith("No Internet connection"));
        EXPECT_EQ(menuStateOf(game), MenuState::Main);
        EXPECT_FALSE(game.sees("energyFillPopup"));
    }
}

TEST_F(MenuNavigationTest, MoreGamesOpensTheTappedLink) {
    HeadlessGame& game = onMainPanel();
    for (const char* button : {"OpenSettingPanel", "Button_MoreGames", "Button_GameIcon:2"})
        press(game, button);
    EXPECT_THAT(game.openedUrls(), ElementsAre(EndsWith("/more-games#2")));
    // Back gives up one level only: the settings, from which the games were opened, must still be
    // there.
    game.back();
    EXPECT_FALSE(game.sees("moreGamesPanel"));
    EXPECT_EQ(menuStateOf(game), MenuState::Settings);
}

TEST_F(MenuNavigationTest, OnlyADeveloperCanReachTheDebugButtons) {
    EXPECT_FALSE(onMainPanel().sees("OpenDebugPanel"));

    HeadlessGame& game = onMainPanel({.dev = true});
    const int coins = coinsOf(game);
    press(game, "OpenDebugPanel");
    press(game, "AddCoins");
    EXPECT_EQ(coinsOf(game), coins + 100);

    press(game, "ClearDataFromServer");
    // Clearing the data ends the game by itself, so the test waits for that before it starts the
    // game again.
    EXPECT_TRUE(game.waitUntil([&] { return !game.isRunning(); }, 5));
    game.start();
    reachMainPanel(game).waitFor("loginPanel");
}

}  // namespace
}  // namespace tallowby
