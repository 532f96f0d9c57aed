/*
 * Plays practice innings in a headless game and judges them by what is on the screen and what is
 * saved: node texts, visible nodes and preferences. A test launches a returning player, walks from
 * the main panel into practice, and then mixes batting steps with waits. Where taps can't reach,
 * `game.run` calls the running game's own singletons, so what it changes shows up in the same
 * innings the screen reports.
 */
#include "batting/play/hit_area_manager.h"
#include "batting/practice/play_off_gameplay_controller.h"
#include "player/config/json_data_handler.h"
#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

using testing::AnyOf;

class PracticeTest : public GameTest {
protected:
    HeadlessGame& practise(int balls, GameSetup setup = {}) {
        HeadlessGame& game = reachMainPanel(launch(returningPlayer(std::move(setup))));
        enterPractice(game, balls);
        return game;
    }

    HeadlessGame& startTutorial() {
        HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
        // The tutorial runs only while this flag is 0, so it is cleared before practice is
        // entered. The first ball batted through sets it to 1.
        game.run([] { prefs().setInt("FTUEFinish", 0); });
        enterPractice(game, 6);
        return game;
    }

    static bool bowlsWithin(HeadlessGame& game, double seconds) {
        return game.waitUntil([&] { return game.sees("ball"); }, seconds);
    }

    /// Books one ball of that many runs between two deliveries.
    static void award(HeadlessGame& game, int runs) {
        // Books straight into the innings, so no delivery is needed. The label stays "3" whatever
        // the amount: award(game, 50) adds fifty runs under a 3.
        game.run([runs] {
            PlayOffGameplayController::instance().innings().CalculateAllThings({1, "3", runs});
        });
    }

    static void pauseAndResumeApp(HeadlessGame& game) {
        game.pause();
        game.resume();
        game.frame();
    }
};

TEST_F(PracticeTest, EachWindowCanBeHitAtThirtyFramesASecond) {
    HeadlessGame& game = practise(12, {.fps = 30});
    // Four rounds of three balls use up the 12 exactly. A ball hit for six or three may still cost
    // a wicket; the missing BowledAnim tells that "W" from a miss.
    for (int round = 0; round < 4; ++round) {
        EXPECT_THAT(batBall(game, HitType::Six), AnyOf("4", "6", "W"));
        EXPECT_FALSE(game.sees("BowledAnim"));
        EXPECT_THAT(batBall(game, HitType::Three), AnyOf("3", "W"));
        EXPECT_FALSE(game.sees("BowledAnim"));
        EXPECT_THAT(batBall(game, HitType::Two), AnyOf("1", "2"));
    }
}

TEST_F(PracticeTest, AMissIsCalledEarlyOrLateAndUsesUpTheBallsOneTap) {
    HeadlessGame& game = practise(6);
    EXPECT_EQ(missBall(game, Timing::Late), "W");
    EXPECT_TRUE(game.sees("lateObj") && game.sees("BowledAnim"));

    awaitBall(game);
    // This tap comes ahead of the windows and spends the ball's only one. The well-timed tap
    // inside batBall then changes nothing, and the ball is booked as an early miss.
    tapField(game);
    EXPECT_EQ(batBall(game, HitType::Three), "W");
    EXPECT_TRUE(game.sees("earlyObj") && !game.sees("lateObj"));

    EXPECT_EQ(leaveBall(game), "W");
    EXPECT_FALSE(game.sees("earlyObj"));
    EXPECT_EQ(game.text("scoreText"), "0/3");
}

TEST_F(PracticeTest, TheStripEmptiesAfterAnOverAndTenWicketsEndTheInnings) {
    HeadlessGame& game = practise(60);
    // Each ball left is a wicket, so the over ends at six down and four more balls end the innings
    // on ball 10 of 60.
    for (int ball = 0; ball < 6; ++ball) leaveBall(game);
    EXPECT_EQ(game.text("overText"), "Over : 1.0");
    game.wait(1.6);
    EXPECT_EQ(game.text("ballImage:0"), "");

    while (!game.text("scoreText").ends_with("/10")) leaveBall(game);
    game.waitFor("GameOverPanel", 2.1);
    EXPECT_EQ(game.text("gameOver_RunText"), "Runs : 0");
    EXPECT_FALSE(game.sees("gameoverParticlesConfittie"));
    EXPECT_EQ(game.prefs().getInt("AdShowSeesion"), 1);
}

TEST_F(PracticeTest, APauseTakesBackABowledBallAndHoldsAStruckOne) {
    HeadlessGame& game = practise(6);
    // Tapped but not yet struck, the ball still counts as bowled, so the pause removes it. The
    // "Over : 0.0" read further down shows it was never booked.
    tapInWindow(game, HitType::Six);
    game.back();
    EXPECT_FALSE(game.sees("ball"));
    EXPECT_FALSE(bowlsWithin(game, 8));
    game.back();

    // A struck ball stands with the field for as long as the pause lasts, then flies on.
    tapInWindow(game, HitType::Two);
    game.waitFor("ballHit");
    game.tap("Button_MainMenu");
    const NodeReport held = game.node("ballHit");
    game.wait(3);
    EXPECT_EQ(game.node("ballHit").world->x, held.world->x);
    EXPECT_EQ(game.text("overText"), "Over : 0.0");
    game.tap("Button_ExitGame_No");
    EXPECT_THAT(awaitBooking(game), AnyOf("1", "2"));
    EXPECT_EQ(game.text("overText"), "Over : 0.1");

    // It flies on through its zone, scoring nothing more, until its two seconds are up.
    const std::string score = game.text("scoreText");
    EXPECT_TRUE(game.sees("ballHit"));
    game.wait(1.5);
    EXPECT_FALSE(game.sees("ballHit"));
    EXPECT_EQ(game.text("scoreText"), score);
}

TEST_F(PracticeTest, BowlingResumesOnlyWhenTheLastPanelCloses) {
    HeadlessGame& game = practise(6);
    awaitBall(game);
    game.tap("Button_OpenPlayerCardPanel");
    // The app pause brings up the settings, and the next press closes them with the same toggle.
    // The player card is then the one panel left to hold the bowling.
    pauseAndResumeApp(game);
    press(game, "OpenNCloseSettingPanel");
    EXPECT_FALSE(bowlsWithin(game, 8));
    press(game, "Button_ClosePlayerCardPanel");
    EXPECT_TRUE(bowlsWithin(game, 2.1));
}

TEST_F(PracticeTest, AMilestoneHoldsTheBowlingUntilItIsAcknowledged) {
    HeadlessGame& game = practise(12);
    batBall(game, HitType::Two);
    // The ball before gave 1 or 2, so the total becomes 51 or 52. The settings open and close
    // before the popup has been waited for, which must not lose it.
    award(game, 50);
    game.back();
    game.back();
    EXPECT_FALSE(bowlsWithin(game, 8));
    EXPECT_EQ(game.text("GoAheadText"), "Congratulations for Half Century");
    EXPECT_NEAR(game.node("ScoreBoard").world->x, -0.248, 1e-3);
    game.tap("Button_GoAhead");
    batBall(game, HitType::Two);

    // The settings take the popup's place, and closing them goes on.
    award(game, 50);
    game.waitFor("GoAheadObj");
    game.back();
    EXPECT_FALSE(game.sees("GoAheadObj") || game.sees("ScoreBoard"));
    game.back();
    EXPECT_TRUE(bowlsWithin(game, 2.1));
}

TEST_F(PracticeTest, TheTutorialSurvivesAPauseAtEveryStep) {
    HeadlessGame& game = startTutorial();
    const auto interrupt = [&game] {
        pauseAndResumeApp(game);
        press(game, "OpenNCloseSettingPanel");
        game.waitWhile("SettingPanel");
    };
    interrupt();
    EXPECT_EQ(game.text("tapToplay"), "4");
    press(game, "CompletedFTUE");
    interrupt();
    awaitBall(game);
    interrupt();
    // Interrupts the frozen prompt once shortly after it appears and once well into the freeze;
    // each time the same prompt has to come back.
    for (const double frozenFor : {0.2, 1.5}) {
        game.waitFor("SecondFTUE");
        game.wait(frozenFor);
        interrupt();
    }
    game.waitFor("SecondFTUE");
    game.wait(1.1);
    tapField(game);
    interrupt();

    EXPECT_THAT(batBall(game, HitType::Two), AnyOf("1", "2"));
    EXPECT_EQ(game.text("overText"), "Over : 0.1");
    EXPECT_EQ(game.prefs().getInt("FTUEFinish"), 1);
}

TEST_F(PracticeTest, LeavingTheFrozenTutorialStartsTimeAgain) {
    HeadlessGame& game = startTutorial();
    press(game, "CompletedFTUE");
    game.waitFor("SecondFTUE");
    game.run([] { app().scenes().load("MainMenu"); });
    game.frame();
    EXPECT_EQ(game.app().time().scale, 1);
}

TEST_F(PracticeTest, TheTuningPanelEditsTheLiveAreaUntilAConfigurationArrives) {
    EXPECT_FALSE(practise(6).sees("ShowConfigScreen"));

    HeadlessGame& game = practise(6, {.dev = true});
    const auto limit = [&game] {
        return game.run([] { return HitAreaManager::instance().limitsFor(1, 3).startXmax; });
    };
    game.tap("ShowConfigScreen");
    // Each tap adds 0.1, from -0.95 over -0.85 to -0.75. Nothing is saved yet, so the live area
    // follows at once.
    game.tap("btnBall3MaxUp");
    game.tap("btnBall3MaxUp");
    EXPECT_EQ(game.text("txtBall3MaxX"), "-0.75");
    EXPECT_FLOAT_EQ(limit(), -0.75f);

    // Once something is saved, a visit edits a copy.
    for (const char* button : {"btnSave", "btnBack", "ShowConfigScreen", "btnBall3MaxUp"}) game.tap(button);
    EXPECT_FLOAT_EQ(limit(), -0.75f);
    game.tap("btnSave");
    EXPECT_FLOAT_EQ(limit(), -0.65f);

    game.run([] { JsonDataHandler::instance().Init(); });
    game.wait(0.5);
    EXPECT_FLOAT_EQ(limit(), -0.95f);

    game.run([] { prefs().setString("hitAreaSetting", "{broken"); });
    for (const char* button : {"btnBack", "ShowConfigScreen"}) game.tap(button);
    // The saved text can't be parsed, yet the panel still edits. One step ends at -0.65, so this
    // visit began at -0.75 and not at the live -0.95.
    game.tap("btnBall3MaxUp");
    EXPECT_EQ(game.text("txtBall3MaxX"), "-0.65");
    EXPECT_FLOAT_EQ(limit(), -0.95f);
}

}  // namespace
}  // namespace tallowby
