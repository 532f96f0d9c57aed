/*
 * Plays whole solo journeys by taps and compares what the screen says with the wallet, the career,
 * the preferences and the analytics log. Each test notes coins, energy or runs before a step and
 * checks the difference after it, so the order of reading and pressing matters. The helpers fetch
 * the managers from the running game at each call.
 */
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;

class BattingJourney : public GameTest {
protected:
    /// The values that the events of that name carried, in order.
    std::vector<std::string> logged(const HeadlessGame& game, std::string_view event,
                                    std::string_view parameter) {
        // An event of that name without the parameter still adds an entry, so the tests that
        // compare the whole list also check how many events there were.
        std::vector<std::string> values;
        for (const JsonReader& line : analyticsOf(game)) {
            if (line["event"].text() == event) values.push_back(line["params"][parameter].text());
        }
        return values;
    }

    static EconomyManager& walletOf(HeadlessGame& game) {
        return *game.run([] { return EconomyManager::find(); });
    }

    static CareerTotals careerOf(HeadlessGame& game) {
        return game.run([] { return PlayerProfileManager::instance().career(); });
    }

    static int runsOf(HeadlessGame& game, std::string_view text) {
        // Cuts off the seven characters of "Runs : ", so "Runs : 36" gives 36. A label in another
        // form makes substr or stoi throw, or yields a wrong number.
        return std::stoi(game.text(text).substr(7));
    }
};

TEST_F(BattingJourney, ANewPlayerIsTaughtToBatAndThenRetriesWithoutTheTutorial) {
    HeadlessGame& game = followMenuTutorial(logInAsGuest(launch(), "Asha"), 2);
    game.waitFor("lastStepFTUE");
    EXPECT_FALSE(game.sees("Button_MainMenu"));
    press(game, "CompletedFTUE");

    awaitBall(game);
    tapField(game);
    game.waitFor("SecondFTUE");
    // The ball hangs in the air while the tutorial waits. Neither a tap right after the popup nor
    // the back key may set it moving; the tap three seconds later plays the shot.
    const float frozenAt = game.node("ball").world->x;
    tapField(game);
    game.back();
    EXPECT_THAT(game.text("toastText"), StartsWith("Device back button"));
    game.wait(3);
    EXPECT_EQ(game.node("ball").world->x, frozenAt);

    tapField(game);
    EXPECT_THAT(awaitBooking(game), AnyOf("4", "6"));
    EXPECT_EQ(game.prefs().getInt("FTUEFinish"), 1);
    EXPECT_TRUE(game.sees("Button_MainMenu"));

    batUntil(game, "GameOverPanel", HitType::Six);
    const int runs = runsOf(game, "gameOver_RunText");
    EXPECT_EQ(game.prefs().getInt("bestScore1"), runs);
    // Other tutorial events may be logged too, and the order is not checked.
    EXPECT_THAT(logged(game, "tutorial_event", "ftue"),
                testing::IsSupersetOf({"tap_popup", "hit_ball_1", "tutorial_result_1", "tutorial_result_6",
                                       "tutorial_game_over", "tutorial_ended"}));

    const int energy = walletOf(game).energy();
    press(game, "Button_Retry");
    EXPECT_EQ(game.text("bestScoreText"), "Best Score : " + std::to_string(runs));
    EXPECT_FALSE(game.sees("lastStepFTUE"));
    // A poor second innings must leave the best score of the first one standing. The energy was
    // noted before Retry, so this also shows that the retry was free.
    batUntil(game, "GameOverPanel", HitType::Zero);
    EXPECT_EQ(game.prefs().getInt("bestScore1"), runs);
    EXPECT_EQ(walletOf(game).energy(), energy);
    press(game, "Button_MainMenu");
    game.waitForScene("MainMenu");
}

TEST_F(BattingJourney, AChallengeFromTheMenuIsWonPaidAndRanked) {
    HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
    const int coins = walletOf(game).coins();
    const int energy = walletOf(game).energy();
    press(game, "Button_Challenge");
    press(game, "TranslateEnergy");
    game.waitFor("challengeTextPopup");
    const int target = std::stoi(game.text("targetScoreText"));
    press(game, "StartGame");

    batUntil(game, "ChallengeCompletePanel", HitType::Six);
    const int runs = runsOf(game, "challengeComplete_RunText");
    // The last hit may carry the score past the target, so the two need not be equal.
    EXPECT_GE(runs, target);
    game.wait(2.1);
    EXPECT_EQ(game.text("coinValueText"), std::to_string(coins + 50));
    EXPECT_EQ(walletOf(game).masterXp(), 10);
    EXPECT_EQ(careerOf(game).challengeRuns, runs);
    EXPECT_EQ(game.text("playerRuns:0"), "Runs : " + std::to_string(runs));

    game.tap("Button_NextChallenge");
    press(game, "StartGame");
    EXPECT_EQ(game.text("scoreText"), "0/0");
    press(game, "Button_MainMenu");
    press(game, "Button_ExitGame_Yes");
    game.waitForScene("MainMenu");
    // Two challenges were entered, one energy each. The second was abandoned, so the coins show
    // only the one prize of 50.
    EXPECT_EQ(walletOf(game).energy(), energy - 2);
    EXPECT_EQ(walletOf(game).coins(), coins + 50);
    // Exactly these three in this order: the single win accounts for two events, and leaving the
    // second challenge for the skip.
    EXPECT_THAT(logged(game, "matches_outcome", "outcome"),
                ElementsAre("challenge_1_Win", "challenge_1_Win", "challenge_1_Skip"));
}

TEST_F(BattingJourney, ALostChallengeIsRevivedLostAgainAndRetried) {
    HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
    const int energy = walletOf(game).energy();
    // Thirty runs are out of reach of two balls, even with two sixes, so the loss is certain.
    enterChallenge(game, {.wicket = 5, .run = 30, .ball = 2});
    const std::string challenge = game.text("challengeText");
    game.tap("StartGame");
    batUntil(game, "GameOverPanel", HitType::Two);
    const int runs = runsOf(game, "gameOver_RunText");
    EXPECT_EQ(game.text("reviveText"), "Add +2 Balls");

    press(game, "RewardAdsExtraChance");
    press(game, "CloseTestAd");
    game.waitFor("AddExtraBallAndWicket");
    EXPECT_EQ(game.text("reviveContiueText"), "2 Balls Added");
    press(game, "AddExtraBallAndWicket");
    EXPECT_EQ(game.text("tapToplay"), "3");
    // Overs and balls: no full over and two balls. The target shrinks by the runs already made, so
    // after 4 runs it reads 26.
    EXPECT_EQ(game.text("targetBallText"), "0.2");
    EXPECT_EQ(game.text("targetWicketText"), "5");
    EXPECT_EQ(game.text("targetScoreText"), std::to_string(30 - runs));

    batUntil(game, "GameOverPanel", HitType::Two);
    // The revived innings adds to the earlier runs instead of starting from 0.
    EXPECT_GE(runsOf(game, "gameOver_RunText"), runs + 2);
    EXPECT_TRUE(game.node("RewardAdsExtraChance").enabled);
    // Runs of a lost challenge do not count towards the career.
    EXPECT_EQ(careerOf(game).challengeRuns, 0);

    press(game, "Button_Retry");
    game.waitFor("challengeTextPopup");
    EXPECT_EQ(game.text("challengeText"), challenge);
    // Counted from before the challenge was entered: the whole journey has cost one energy, as the
    // revival was paid for with the ad.
    EXPECT_EQ(walletOf(game).energy(), energy - 1);
    EXPECT_THAT(logged(game, "Challenge_fail", "Challenge_fail"),
                ElementsAre("challenge_1_ad", "challenge_1_energy"));
}

}  // namespace
}  // namespace tallowby
