/*
 * Drives one game through a new player's first sitting and then a second start of the same game,
 * once online and once offline until he connects. Both tests finish the tutorial, quit through the
 * back key and start again, so what they check after the restart has to have outlived the first
 * run.
 */
#include "support/solo_steps.h"

namespace tallowby {
namespace {

using testing::HasSubstr;

/// A new player's first sitting, from an empty data folder, by taps and keys alone.
class NewcomerJourney : public GameTest {
protected:
    // Reads only the leading digits: "1050" gives 1050, but "1,050" would give 1, and text with no
    // leading number throws.
    static int shown(HeadlessGame& game, std::string_view name) { return std::stoi(game.text(name)); }

    static void playTheTutorial(HeadlessGame& game) {
        playFirstRun(game, "Asha");
        EXPECT_FALSE(game.sees("step1Object"));
        EXPECT_EQ(game.text("playerNameText"), "Asha");
    }

    static void quitByTheBackKey(HeadlessGame& game) {
        game.back();
        press(game, "Button_ExitGameYes");
        EXPECT_FALSE(game.isRunning());
    }
};

TEST_F(NewcomerJourney, Online) {
    HeadlessGame& game = launch();
    playTheTutorial(game);
    const int coins = shown(game, "coinValueText");
    const int diamonds = shown(game, "diamondsValueText");

    winAChallenge(game);
    EXPECT_EQ(shown(game, "coinValueText"), coins + 50);
    EXPECT_EQ(game.text("currentEnergyText"), "9/10");

    press(game, "CollectCoin");
    press(game, "Button_OpenEnergyFillPopup");
    press(game, "Button_Get1Energy");
    press(game, "Close_EnergyFillePopup");
    EXPECT_EQ(game.text("currentEnergyText"), "10/10");

    press(game, "RewardAdsCoin");
    press(game, "CloseTestAd");
    game.wait(2);
    quitByTheBackKey(game);
    // Read between the quit and the next start, so it shows what the closed game left on disk.
    EXPECT_THAT(folderOf(game).read("notifications.json"), HasSubstr("Coin"));

    game.start();
    reachMainPanel(game);
    EXPECT_FALSE(game.sees("loginPanel"));
    // Counted from the balance after the tutorial: 1000 coins then would have to read 2050 now.
    EXPECT_EQ(shown(game, "coinValueText"), coins + 50 + 500 + 500);
    EXPECT_EQ(shown(game, "diamondsValueText"), diamonds - 10);
}

TEST_F(NewcomerJourney, OfflineUntilHeConnects) {
    HeadlessGame& game = launch({.offline = true});
    playTheTutorial(game);
    for (const char* button :
         {"Button_Challenge", "Button_Multiplayer", "OpenLeaderBoardPanel", "RewardAdsCoin"}) {
        EXPECT_FALSE(game.node(button).enabled) << button;
    }
    EXPECT_FALSE(game.sees("slotPanel"));
    quitByTheBackKey(game);

    game.start();
    // The network returns only once the main panel is up offline, so the connection is made by the
    // button and not during startup.
    reachMainPanel(game).net(true);
    press(game, "ConnectButton");
    reachMainPanel(game);
    EXPECT_FALSE(game.sees("ConnectButton"));
    EXPECT_FALSE(game.sees("step1Object"));
    EXPECT_EQ(game.text("playerNameText"), "Asha");
    winAChallenge(game);
}

}  // namespace
}  // namespace tallowby
