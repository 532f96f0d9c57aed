/*
 * Checks what the main menu does on arrival: loading, the welcome call, update offers, unpaid
 * rewards, and the return from offline play or a rematch. The tests first arrange a state, through
 * preferences, raised requests, a refusing backend or a rival, and then watch the menu deal with
 * it. `revisitMenu` repeats the visit within one run, while `kill` and `start` begin a new run
 * that has only what was stored. Tests that use `launchToMenu` step in before the main panel is
 * reached.
 */
#include "collection/bags/bag_slot_manager.h"
#include "contracts/scenes.h"
#include "frame/offline_mode.h"
#include "menu/menu_test.h"
#include "player/config/json_data_handler.h"
#include "services/ads/all_ads_controller.h"
#include "support/match_steps.h"
#include "support/refusing_proxy.h"

namespace tallowby {
namespace {

using MenuStartTest = MenuTest;

void revisitMenu(HeadlessGame& game) {
    game.run([] { app().scenes().load(scene::kMainMenu); });
    // One frame is all the menu gets before the caller looks, so a later visit that went through
    // the loading panel again would be caught in it.
    game.frame();
}

void announceUpdate(HeadlessGame& game, int soft, int forced) {
    // Waits for the server's data first, since a sync that ended later could replace the values
    // written below.
    ASSERT_TRUE(game.waitUntil([] { return JsonDataHandler::instance().pIsSyncedWithServer(); }));
    game.run([&] {
        JsonDataHandler::instance().GetUpdateData() = {99, soft, forced, "New!", "http://localhost/"};
    });
}

TEST_F(MenuStartTest, OnlyARunsFirstVisitShowsTheLoadingPanel) {
    HeadlessGame& game = launchToMenu(returningPlayer());
    // The loading panel is still up here, and neither the back key nor a tap on a button beneath
    // it may move the state.
    game.back();
    EXPECT_EQ(menuStateOf(game), MenuState::Loading);
    game.tap("OpenSettingPanel");
    EXPECT_EQ(menuStateOf(game), MenuState::Loading) << "the panel covers the top bar";

    const auto frameRate = [&] { return game.run([] { return app().frameRate(); }); };
    EXPECT_EQ(frameRate(), 30) << "the relay client is made after the menu has asked for 60";

    revisitMenu(reachMainPanel(game));
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    EXPECT_EQ(frameRate(), 60);
}

TEST_F(MenuStartTest, AWelcomeThatIsRefusedOrUnreadableOffersAWayOutAtOnce) {
    // The answers fail at different depths: the whole call refused, a body that is not JSON, a
    // refused profile inside an accepted answer, and an accepted profile with nothing in it.
    const char* welcomes[] = {
        R"({"Result": "Error", "Code": 401, "Message": "wrong key"})",
        "<html>Bad Gateway</html>",
        R"({"Result": "OK", "Data": {"Profile": {"Result": "Error", "Code": 500}}})",
        R"({"Result": "OK", "Data": {"Profile": {"Result": "OK", "Data": {}}}})",
    };
    for (const char* welcome : welcomes) {
        RefusingProxy backend(serverAddress(), "profile/WelcomeAPI", welcome);
        HeadlessGame& game = launch(returningPlayer(
            {.settings = fmt::format(R"({{"addresses": {{"backend": "{}"}}}})", backend.url())}));
        game.waitForScene(scene::kMainMenu);
        // The short limit is the "at once" of the test's name: a menu that sat out a long timeout
        // before it offered the retry would fail here.
        game.waitFor("noNetworkPopup", 1);
        EXPECT_EQ(menuStateOf(game), MenuState::Loading) << welcome;

        // The same run goes on, so the retry alone has to make the welcome call again and lead to
        // the main panel.
        backend.refuse(false);
        game.tap("Button_Retry");
        game.waitFor("allPanel:0");
        EXPECT_FALSE(game.sees("noNetworkPopup")) << welcome;
        EXPECT_TRUE(game.run([] { return AllAdsController::instance().isWELCOMEApiCall; })) << welcome;
        game.kill();
    }
}

TEST_F(MenuStartTest, ALateEndOfTheGateLeavesThePlayerWhereHeIs) {
    HeadlessGame& game = onMainPanel();
    press(game, "Button_PlayOff");
    // Raises the end of loading again when the player has already moved on. A handler that led
    // home regardless would take him out of the practice setup, and the wait gives a delayed
    // switch time to show.
    game.run([] { menuRequests().DeActive_LoadingPanel.raise(); });
    game.wait(3);
    EXPECT_EQ(menuStateOf(game), MenuState::PracticeSetup);
}

TEST_F(MenuStartTest, ChoosingOfflinePlayLeadsHomeFromAnywhereAndKeepsNoCharge) {
    HeadlessGame& game = onMainPanel();
    // Read before the lobby is entered, so that a fee taken on the way in and not given back shows
    // as a difference.
    const int coins = coinsOf(game);
    enterLobby(game);
    game.run([] { OffineScenarioSystem::instance().ActiveNoIternetPopup(); });
    press(game, "Button_Offline");
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    EXPECT_FALSE(game.sees("GamePlayPowerUpsPanel"));
    EXPECT_EQ(coinsOf(game), coins);
}

TEST_F(MenuStartTest, PendingRewardsArePaidOnceAcrossVisitsAndKills) {
    struct Case {
        std::map<std::string, int> keys;
        int coins;
        int energy = 0;
        bool bag = false;
    };
    // In the first case 200 is the match reward and the other 50 comes from ChallengeRewardGive.
    // The match reward needs its flag at 1 and a positive value, OtherCoinAdd pays 500 for 1 or 2
    // but nothing for 3, and a bag needs its bag and lobby ids as well as the flag. The Reduce
    // keys give back: 100 coins and 2 energy.
    const Case cases[] = {
        {{{"ChallengeRewardGive", 1}, {"MultiPlayerCoinReward", 1}, {"MultiplayerCoinValueReward", 200}},
         250},
        {{{"MultiPlayerCoinReward", 0}, {"MultiplayerCoinValueReward", 200}, {"OtherCoinAdd", 3}}, 0},
        {{{"MultiPlayerCoinReward", 1}, {"MultiplayerCoinValueReward", -200}}, 0},
        {{{"OtherCoinAdd", 1}}, 500},
        {{{"OtherCoinAdd", 2}}, 500},
        {{{"ReduceEnergyRematch", 1}, {"ReduceCoinValue", 100}, {"ReduceEnergyValue", 2}}, 100, 2},
        {{{"MultiPlayerBagReward", 1}}, 0},
        {{{"MultiPlayerBagReward", 1},
          {"MultiplayerBagIdValueReward", 1},
          {"MultiplayerLobbyIdValueReward", 2}},
         0,
         0,
         true},
    };
    HeadlessGame& game = onMainPanel();
    game.run([] { EconomyManager::instance().ReduceEnergy(6); });
    // The player is the same throughout, so balances are read afresh and only differences
    // compared. The case with a bag has to stay last, because its bag would still fill slot 0 in a
    // case after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        const int coins = coinsOf(game);
        const int energy = energyOf(game);
        game.run([&] {
            for (const auto& [key, value] : c.keys) prefs().setInt(key, value);
        });
        // The keys are set once but the menu is entered twice, the second time after a kill. A key
        // that outlived its payment would pay double, and a payment that was not stored would be
        // lost.
        revisitMenu(game);
        game.kill();
        game.start();
        reachMainPanel(game);

        EXPECT_EQ(coinsOf(game), coins + c.coins);
        EXPECT_EQ(energyOf(game), energy + c.energy);
        const BagSlots slots = game.run([] { return BagSlotManager::instance().slots(); });
        EXPECT_EQ(static_cast<int>(slots[0].bagState) != 0, c.bag);
        EXPECT_EQ(static_cast<int>(slots[1].bagState), 0);
    }
}

TEST_F(MenuStartTest, AnAgreedRematchPassesThroughTheSearchScreenAndStaysPaid) {
    HeadlessGame& game = onMainPanel();
    HeadlessGame& rival = onMainPanel({.seed = 2});
    const int coins = coinsOf(rival);
    startMatch(game, rival);
    playOut(awaitMatch(game, rival), HitType::Two, HitType::Zero);
    press(game, "Button_Rematch");
    press(rival, "Button_Rematch");

    rival.waitForScene(scene::kMainMenu);
    // Neither the back key nor a pause may take the rival out of a rematch that is already agreed.
    rival.wait(4);
    rival.back();
    rival.pause();
    rival.resume();
    EXPECT_EQ(menuStateOf(rival), MenuState::Matchmaking);
    rival.waitForScene(scene::kMultiplayer, 8);

    rival.kill();
    rival.start();
    constexpr int kFee = 100;
    // Two fees are gone, 2 * 100 = 200, one for each match: the kill during the rematch brings
    // neither back.
    EXPECT_EQ(coinsOf(reachMainPanel(rival)), coins - 2 * kFee);
}

TEST_F(MenuStartTest, TheSoftUpdateIsOfferedOnceAndOnlyAfterTheTutorial) {
    HeadlessGame& newcomer = launchToMenu();
    announceUpdate(newcomer, 1, 0);
    // The newcomer gets the same announcement as the returning player below, so the tutorial
    // accounts for the difference.
    reachMainPanel(newcomer).wait(2);
    EXPECT_FALSE(newcomer.sees("allPanel:10"));

    HeadlessGame& game = launchToMenu(returningPlayer());
    announceUpdate(game, 1, 0);
    game.waitFor("allPanel:10");
    game.back();
    // Signals the end of loading once more, which must not bring back an offer that was dismissed.
    game.run([] { menuRequests().Close_LoadingBar.raise(); });
    game.wait(2);
    EXPECT_TRUE(game.sees("allPanel:0"));
}

TEST_F(MenuStartTest, AForcedUpdateBarsTheLobbiesAndRefusesOnlyTheBackKey) {
    HeadlessGame& game = onMainPanel();
    announceUpdate(game, 0, 1);
    const std::pair<const char*, const char*> wayRound[] = {
        {"OpenSettingPanel", "allPanel:8"},
        {"OpenProfileDataPanel", "allPanel:5"},
        {"OpenLeaderBoardPanel", "allPanel:4"},
    };
    for (const auto& [button, panel] : wayRound) {
        // The update panel takes the place of the lobbies and answers the back key with a toast.
        // The way out is another panel, from which back leads home and not to the update, so the
        // next pass can press the button again.
        press(game, "Button_Multiplayer");
        game.back();
        EXPECT_TRUE(game.sees("allPanel:11"));
        EXPECT_EQ(game.text("toastText"), "Device back button functionality is not available here.");

        game.tap(button);
        EXPECT_TRUE(game.sees(panel)) << button;
        game.back();
        EXPECT_TRUE(game.sees("allPanel:0")) << button;
    }
}

TEST_F(MenuStartTest, TheLobbiesNeedTheRemoteConfiguration) {
    // Only the configuration's address is replaced, by one where nothing is expected to answer, so
    // the main panel is still reached and the lobbies alone are closed.
    HeadlessGame& game =
        onMainPanel({.settings = R"({"addresses": {"remoteConfig": "http://127.0.0.1:1"}})"});
    press(game, "Button_Multiplayer");
    EXPECT_EQ(game.text("toastText"), "Game data is not updated, re-launch the game online.");
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
}

}  // namespace
}  // namespace tallowby
