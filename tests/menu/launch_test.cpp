/*
 * Covers the ways from the main menu into a practice game, a challenge and a multiplayer lobby.
 * Practice and challenge are checked by the match setup that the menu leaves for the next scene.
 * The lobby tests follow the wallet instead: opening the pre-game panel charges the entry fee and
 * energy, and leaving it without a match must give both back exactly once, even after a kill.
 */
#include "contracts/match_setup.h"
#include "contracts/scenes.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/menu_test.h"
#include "player/profile/player_profile_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

class LaunchTest : public MenuTest {
protected:
    static constexpr int kFee = 250;
    static constexpr int kEnergy = 2;

    static MatchSetup setupOf(HeadlessGame& game) {
        return game.run([] { return matchSetup(); });
    }

    // Starts from the main panel and ends on the pre-game panel with 250 coins and 2 energy taken.
    // The lobby is filled in by hand, so the amounts don't depend on the server's list.
    static void chargeALobby(HeadlessGame& game) {
        press(game, "Button_Multiplayer");
        game.run([] {
            EconomyManager::instance().selectLobbyData = {
                .entryFee = kFee, .overs = 6, .reduceEnergy = kEnergy};
            GameManager::instance().preGame().openForSelectedLobby();
        });
    }
};

TEST_F(LaunchTest, ThePracticeSetupOpensOnTheOwnCountryAndTheLastOvers) {
    // 77 is not an overs choice that the panel can open on, and the setup falls back to 6 balls,
    // which is one over.
    HeadlessGame& game = onMainPanel({.preferences = {{"OverSelect", 77}}});
    game.run([] { PlayerProfileManager::instance().setPlayerSelectedCountry(3); });
    press(game, "Button_PlayOff");
    // The disabled button marks the team that is already selected.
    EXPECT_FALSE(game.node("Select_CountryTeam:3").enabled);
    EXPECT_EQ(setupOf(game).selectedOverTotalBalls, 6);

    for (const char* button :
         {"SelectOversSecation:5", "Selectsecation:1", "MoveRight", "MoveRight", "Select_CityTeam:17"}) {
        press(game, button);
    }
    // City 17 is stored as 27, ten above its own index, so one preference can hold either a
    // country or a city.
    EXPECT_EQ(game.prefs().getInt("TeamSelect"), 27);
    EXPECT_FALSE(setupOf(game).isCountrySelected);
    EXPECT_EQ(setupOf(game).selectedTeamFullName, game.run([] { return cityTeam(17).FullName; }));
    press(game, "Selectsecation:0");
    EXPECT_TRUE(game.node("Select_CountryTeam:3").enabled);

    // Closing and opening the panel again goes back to the profile's country, 3, though a city was
    // picked before. The overs choice is kept: 60 balls, from the button pressed above.
    for (const char* button : {"Button_BackTeamSelection", "Button_PlayOff", "Button_Play_PlayOff"}) {
        press(game, button);
    }
    game.waitForScene(scene::kPractice);
    const MatchSetup setup = setupOf(game);
    EXPECT_EQ(setup.gameType, GameType::PlayOff);
    EXPECT_TRUE(setup.isCountrySelected);
    EXPECT_EQ(setup.selectedTeamName, "BAN");
    EXPECT_EQ(setup.selectedOverTotalBalls, 60);
}

TEST_F(LaunchTest, AChallengeBatsForTheProfileSideWithAFreshTarget) {
    HeadlessGame& game = onMainPanel();
    game.run([] {
        // Both a country and a city are set, and the challenge must take the city, 4.
        PlayerProfileManager::instance().setPlayerSelectedCountry(0);
        PlayerProfileManager::instance().setPlayerSelectedCity(4);
    });
    for (const char* button : {"Button_Challenge", "Open_BatNGlovesUpdatePanel:10"}) press(game, button);
    game.back();
    press(game, "TranslateEnergy");
    game.waitForScene(scene::kChallenge, 2);

    const MatchSetup setup = setupOf(game);
    EXPECT_EQ(setup.gameType, GameType::Challenge);
    EXPECT_FALSE(setup.isCountrySelected);
    EXPECT_EQ(setup.selectTeamNumber, 4);
    EXPECT_GT(setup.target_Run, 0);
    EXPECT_THAT(logged(game, "interstitial_shown", "Interstitial_ad"), ElementsAre("pre_challenge"));
}

TEST_F(LaunchTest, AnAdThatNeverAnswersDelaysTheChallengeButDoesNotStopIt) {
    HeadlessGame& game =
        onMainPanel({.settings = R"({"testAds": {"failToShow": ["test-rtb-interstitial"]}})"});
    game.run([] {
        prefs().setInt("AdShowSeesion", 9);
        prefs().setInt("NewUserTotalMatchPlayed", 99);
        AllAdsController::instance().preAdsFrequencyCount = 1;
    });
    for (const char* button : {"Button_Challenge", "TranslateEnergy"}) press(game, button);
    game.waitFor("AdLoadingpanel");
    // The menu is still there 8.5 seconds after the overlay appears, and the challenge must come
    // within one more second. The wait for the ad therefore has to give up between 8.5 and 9.5
    // seconds.
    game.wait(8.5);
    EXPECT_EQ(game.scene(), scene::kMainMenu);
    game.waitForScene(scene::kChallenge, 1);
}

TEST_F(LaunchTest, EveryWayOutOfThePreGamePanelRefundsTheChargeOnce) {
    // Each way out must end on the lobbies screen, because the loop's last back key returns from
    // there to the main panel for the next charge. That is why the cases with a kill press
    // Button_Multiplayer again. The map runs them in the order of their names, not as written
    // here.
    const std::map<std::string, std::function<void(HeadlessGame&)>> waysOut{
        {"button", [](HeadlessGame& game) { press(game, "Button_CloseGamePlayPowerUpPanel"); }},
        {"back key", [](HeadlessGame& game) { game.back(); }},
        {"settings", [](HeadlessGame& game) { press(game, "OpenSettingPanel"); }},
        {"pause", [](HeadlessGame& game) { game.pause(), game.resume(); }},
        {"kill",
         [](HeadlessGame& game) {
             game.kill();
             game.start();
             press(reachMainPanel(game), "Button_Multiplayer");
         }},
        {"charged again",
         [](HeadlessGame& game) {
             // Opens the panel a second time while the first charge still stands. One back key
             // must then bring the wallet to where it was before either.
             game.run([] { GameManager::instance().preGame().openForSelectedLobby(); });
             game.back();
         }},
        {"button, then a kill",
         [](HeadlessGame& game) {
             game.back();
             game.kill();
             game.start();
             press(reachMainPanel(game), "Button_Multiplayer");
         }},
        {"bats and back",
         [](HeadlessGame& game) {
             const int charged = coinsOf(game);
             press(game, "Open_BatNGlovesUpdatePanel:11");
             // The collection gives the fee back while it is open, and returning from it charges
             // again.
             EXPECT_EQ(coinsOf(game), charged + kFee);
             game.back();
             EXPECT_EQ(coinsOf(game), charged);
             game.back();
         }},
        {"twice with no network",
         [](HeadlessGame& game) {
             // However many times the back key is pressed without a network and after it returns,
             // one charge is refunded.
             game.net(false);
             game.back();
             game.back();
             game.net(true);
             game.back();
         }},
    };
    HeadlessGame& game = onMainPanel();
    // Energy is spent beforehand to leave room above the measured level, so a refund paid twice
    // would show.
    game.run([] { EconomyManager::instance().ReduceEnergy(5); });
    const int coins = coinsOf(game);
    const int energy = energyOf(game);
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        chargeALobby(game);
        EXPECT_EQ(coinsOf(game), coins - kFee);
        EXPECT_EQ(energyOf(game), energy - kEnergy);
        leave(game);
        EXPECT_FALSE(game.sees("GamePlayPowerUpsPanel"));
        EXPECT_EQ(coinsOf(game), coins);
        EXPECT_EQ(energyOf(game), energy);
        game.back();
    }
}

TEST_F(LaunchTest, AWalletEmptiedInTheCollectionIsChargedNothingAndRefundedNothing) {
    for (const bool coinsShort : {true, false}) {
        HeadlessGame& game = onMainPanel();
        chargeALobby(game);
        press(game, "Open_BatNGlovesUpdatePanel:11");
        game.run([&] {
            EconomyManager& wallet = EconomyManager::instance();
            // Opening the collection has already returned the charge. This leaves 1 coin against a
            // fee of 250, or 1 energy against 2, so the charge on the way back can't be met.
            coinsShort ? wallet.ReduceCoins(wallet.coins() - 1) : wallet.ReduceEnergy(wallet.energy() - 1);
        });
        const int coins = coinsOf(game);
        const int energy = energyOf(game);

        game.back();
        EXPECT_EQ(menuStateOf(game), MenuState::Lobbies);
        EXPECT_TRUE(game.sees(coinsShort ? "notEnoughCoinsObject" : "energyFillPopup"));
        // The player is back on the lobbies with a popup and nothing charged. Neither the back
        // keys nor a pause may find a refund to pay.
        game.back();
        game.back();
        game.pause();
        game.resume();
        EXPECT_EQ(coinsOf(game), coins);
        EXPECT_EQ(energyOf(game), energy);
    }
}

}  // namespace
}  // namespace tallowby
