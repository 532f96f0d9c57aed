#include "support/match_test.h"

#include "contracts/pref_keys.h"
#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "multiplayer/match/rules/match_result.h"
#include "support/pairwise.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

class MatchJourney : public MatchTest {
protected:
    void quit(HeadlessGame& game) {
        quitPopupOpens(game);
        game.tap("Button_ExitGame_Yes");
    }

    static void quitPopupOpens(HeadlessGame& game) {
        game.tap("Button_IngameHome");
        game.wait(0.4);
        ASSERT_TRUE(game.sees("ExitGamePopup"));
    }

    /// Ben is ahead on runs, and both innings have been complete on his device for a while.
    void batTheLastBallOffline() {
        meet();
        for (int ball = 1; ball <= 6; ++ball) {
            leaveBall(ann);
            awaitBall(ben);
            if (ball == 6) ben.net(false);
            batBall(ben, HitType::Two);
        }
        ben.wait(6);
    }

    /// A ball has been bowled or is being replayed, and is not yet booked.
    static bool isBallInPlay(HeadlessGame& game) {
        return game.run([] { return MultiPlayerGameplayController::find()->engine().isBallInPlay(); });
    }

    /// The win's 15 XP then complete Ann's first level, which pays this.
    static constexpr int kLevelCoins = 200;
    void bringAnnCloseToALevel() {
        ann.run([] { EconomyManager::instance().AddXp(10); });
    }
};

TEST_F(MatchJourney, AWinPaysThePrizeAndBringsABagHome) {
    playToResult(HitType::Six, HitType::Two);
    ann.wait(5);
    expectScoresAgree({ann, ben});
    EXPECT_EQ(resultShownOn(ann), "win");
    EXPECT_EQ(resultShownOn(ben), "lose");
    EXPECT_TRUE(ann.sees("playerCrownObject") && ben.sees("opponentCrownObject"));
    EXPECT_EQ(ann.text("XpIncreaseText"), "+15 XP");
    EXPECT_EQ(ann.text("bagPicture"), "bags/common");
    EXPECT_FALSE(ben.sees("bagImageGameOver"));
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, 0}));

    for (HeadlessGame* game : {&ann, &ben}) {
        const CareerTotals career = careerOf(*game);
        EXPECT_EQ(game->text("playerFinalScoreText"), std::to_string(career.multiplayerRuns) + " Runs");
        EXPECT_EQ(career.matchesPlayed, 1);
        EXPECT_EQ(career.matchesWon, game == &ann);
        EXPECT_EQ(walletOf(*game).masterXp(), game == &ann ? 15 : 5);
        EXPECT_EQ(game->prefs().getInt(pref::kGamesFinished), 1);
    }
    goHome(ann);
    goHome(ben);
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, 1}));
    EXPECT_EQ(gainsOf(ben), (Gains{-kFee, -1, 0}));
    EXPECT_THAT(eventsOf(ann, "game_count"), ElementsAre(R"({"Game_Count":"omp_lobby_1"})"));
    EXPECT_THAT(eventsOf(ann, "matches_outcome"), ElementsAre(R"({"outcome":"multiplayer_1_win"})"));
    EXPECT_THAT(eventsOf(ben, "matches_outcome"), ElementsAre(R"({"outcome":"multiplayer_1_Lose"})"));
}

TEST_F(MatchJourney, ADrawSharesThePrize) {
    playToResult(HitType::Zero, HitType::Zero);
    ann.wait(1);
    expectScoresAgree({ann, ben});
    EXPECT_EQ(resultShownOn(ann), "draw");
    EXPECT_EQ(resultShownOn(ben), "draw");
    // Ben leaves before his coins have flown, and Ann after.
    ben.back();
    settle(ben);
    goHome(ann);
    for (HeadlessGame* game : {&ann, &ben}) {
        EXPECT_EQ(gainsOf(*game), (Gains{kPrize / 2 - kFee, -1, 0}));
        EXPECT_EQ(walletOf(*game).masterXp(), 10);
        EXPECT_EQ(careerOf(*game).matchesWon, 0);
    }
}

TEST_F(MatchJourney, AQuitHandsTheOpponentTheWin) {
    meet();
    const std::string runs = batBall(ann, HitType::Two);
    batBall(ben, HitType::Six);
    awaitBall(ann);
    quit(ben);
    ann.waitFor("OpponentPlayerLeftPopup", 0.5);
    EXPECT_FALSE(ann.sees("ball"));
    ann.back();
    ann.wait(0.2);
    EXPECT_FALSE(ann.sees("ExitGamePopup"));

    ann.wait(7);
    EXPECT_EQ(resultShownOn(ann), "win");
    EXPECT_TRUE(ann.sees("opponentLeftGameMessage"));
    EXPECT_FALSE(ann.sees("Button_Rematch"));
    goHome(ann);
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, 1}));
    EXPECT_EQ(std::to_string(careerOf(ann).multiplayerRuns), runs);
    EXPECT_EQ(careerOf(ann).matchesWon, 1);

    EXPECT_EQ(ben.scene(), scene::kMainMenu);
    EXPECT_EQ(gainsOf(ben), (Gains{-kFee, -1, 0}));
    EXPECT_EQ(walletOf(ben).masterXp(), 0);
    EXPECT_EQ(careerOf(ben).multiplayerRuns, 0);
    EXPECT_EQ(careerOf(ben).matchesPlayed, 1);

    // Nothing of that ending follows them into their next match.
    startMatch(ben, ann);
    playOut(awaitMatch(ben, ann), HitType::Two, HitType::Zero);
    expectScoresAgree({ben, ann});
    EXPECT_EQ(resultShownOn(ben), "win");
}

TEST_F(MatchJourney, AQuitDuringTheCountdownIsFollowedByNoBall) {
    meet();
    quit(ben);
    EXPECT_FALSE(ann.waitUntil([&] { return ann.sees("ball"); }, 6));
    EXPECT_EQ(resultShownOn(ann), "win");
}

TEST_F(MatchJourney, ALastBallPlayedOfflineCountsOnceThePeerHasIt) {
    batTheLastBallOffline();
    ben.net(true);
    ben.waitFor("GameOverPanel");
    ann.waitFor("GameOverPanel");
    expectScoresAgree({ann, ben});
    EXPECT_EQ(resultShownOn(ben), "win");
    EXPECT_EQ(resultShownOn(ann), "lose");
}

TEST_F(MatchJourney, ALastBallThatNeverReachesThePeerMakesNoSecondWinner) {
    batTheLastBallOffline();
    ann.waitFor("winTextHeading");
    ben.waitFor("NetworkLostPanel");
    EXPECT_EQ(gainsOf(ben), (Gains{-kFee, -1, 0}));
}

TEST_F(MatchJourney, AfterTheLastBallTheResultStands) {
    meet();
    for (int ball = 1; ball <= 6; ++ball) {
        leaveBall(ann);
        awaitBall(ben);
        // Ann, behind, is asked whether to quit while the last ball is bowled to Ben.
        if (ball == 6) quitPopupOpens(ann);
        batBall(ben, HitType::Two);
    }
    // Ben, ahead, can no longer quit, and Ann's question has gone once the ball reaches her.
    EXPECT_FALSE(ben.sees("Button_IngameHome"));
    ben.back();
    ben.wait(0.2);
    EXPECT_FALSE(ben.sees("ExitGamePopup"));
    EXPECT_TRUE(ann.waitUntil([&] { return !ann.sees("ExitGamePopup"); }, 1));
    ann.back();
    ann.wait(0.2);
    EXPECT_FALSE(ann.sees("ExitGamePopup"));
    // Nor does a forfeit that the relay or the room would bring now, won or lost, on either side.
    for (HeadlessGame* game : {&ann, &ben}) {
        game->run([] {
            MultiPlayerGameplayController* match = MultiPlayerGameplayController::find();
            match->PlayerLeftGameOver();
            match->OpenGamePanelUserLoseGame();
        });
    }
    EXPECT_FALSE(ann.sees("OpponentPlayerLeftPopup") || ben.sees("OpponentPlayerLeftPopup"));

    ben.waitFor("GameOverPanel");
    ann.waitFor("GameOverPanel");
    expectScoresAgree({ben, ann});
    EXPECT_EQ(resultShownOn(ben), "win");
    EXPECT_EQ(resultShownOn(ann), "lose");
    EXPECT_FALSE(ben.sees("opponentLeftGameMessage"));
    EXPECT_EQ(careerOf(ben).matchesWon, 1);
    EXPECT_EQ(careerOf(ann).matchesWon, 0);
}

TEST_F(MatchJourney, AResultIsPaidWhenTheWindowClosesBeforeItShows) {
    meet();
    std::string booked;
    for (int ball = 1; ball <= 6; ++ball) {
        batBall(ann, HitType::Two);
        booked = ann.text("opponentOverText");
        batBall(ben, HitType::Six);
    }
    // Ben closes the window as soon as his last ball is booked, and Ann as soon as she has replayed
    // it, each a few seconds before the result would show.
    // The card reads runs and wickets: "28/0".
    const auto runsOn = [](HeadlessGame& game) { return std::stoi(game.text("playerScoreText")); };
    const int annRuns = runsOn(ann);
    const int benRuns = runsOn(ben);
    ben.quit();
    ASSERT_TRUE(ann.waitUntil([&] { return ann.text("opponentOverText") != booked; }));
    EXPECT_FALSE(ann.sees("GameOverPanel"));
    ann.quit();

    for (HeadlessGame* game : {&ann, &ben, &ann, &ben}) {
        // A second start finds nothing left to pay.
        game->start();
        settle(*game);
        const bool won = game == &ben;
        SCOPED_TRACE(won ? "Ben" : "Ann");
        EXPECT_EQ(gainsOf(*game), (won ? Gains{kPrize - kFee, -1, 1} : Gains{-kFee, -1, 0}));
        EXPECT_EQ(walletOf(*game).masterXp(), won ? 15 : 5);
        const CareerTotals career = careerOf(*game);
        EXPECT_EQ(career.matchesWon, won);
        EXPECT_EQ(career.multiplayerRuns, won ? benRuns : annRuns);
        game->quit();
    }
}

/// How Ann leaves while she replays Ben's last ball.
enum class Leaving { Kill, KillWhileMinimised, Close, CloseWhileMinimised };

/// Ann leaves this long after Ben's last ball has reached her, in a match that ball cannot turn (her
/// runs are sixes) or in one that it turns into a draw (her runs are twos, like his).
struct LastReplayCase {
    HitType annBats;
    Leaving leaving;
    double afterSeconds;

    friend std::ostream& operator<<(std::ostream& out, const LastReplayCase& c) {
        constexpr const char* kWays[] = {"killed", "killed while minimised", "closed",
                                         "closed while minimised"};
        return out << "Ann bats " << (c.annBats == HitType::Six ? "sixes" : "twos") << ", "
                   << kWays[static_cast<int>(c.leaving)] << " " << c.afterSeconds << " s in";
    }
};

/// From the frame in which the ball arrives, through its flight and its strike, to the struck ball.
std::vector<LastReplayCase> lastReplayCases() {
    const HitType balls[] = {HitType::Six, HitType::Two};
    const Leaving ways[] = {Leaving::Kill, Leaving::KillWhileMinimised, Leaving::Close,
                            Leaving::CloseWhileMinimised};
    const double moments[] = {0, 0.5, 1.0, 1.3};
    std::vector<LastReplayCase> cases;
    for (const std::vector<int>& row : sweepCases({std::size(balls), std::size(ways), std::size(moments)}))
        cases.push_back({balls[row[0]], ways[row[1]], moments[row[2]]});
    return cases;
}

/// His packet decides the match on her side as it arrives, so she is paid what his result says of her,
/// once, whether she lived to see the replay end or not.
class LeftDuringTheLastReplay : public MatchJourney, public testing::WithParamInterface<LastReplayCase> {};

TEST_P(LeftDuringTheLastReplay, IsPaidOnceAtTheNextStart) {
    const LastReplayCase& c = GetParam();
    meet();
    for (int ball = 1; ball <= 6; ++ball) {
        batBall(ann, c.annBats);
        batBall(ben, HitType::Two);
    }
    ASSERT_TRUE(ann.waitUntil([&] { return isBallInPlay(ann); }, 1));
    ann.wait(c.afterSeconds);
    ASSERT_TRUE(isBallInPlay(ann));
    if (c.leaving == Leaving::KillWhileMinimised || c.leaving == Leaving::CloseWhileMinimised) {
        ann.pause();
        ben.wait(3);
    }
    c.leaving == Leaving::Kill || c.leaving == Leaving::KillWhileMinimised ? ann.kill() : ann.quit();

    // His result on runs, and not a win handed over by her parting.
    ben.waitFor("GameOverPanel");
    EXPECT_FALSE(ben.sees("opponentLeftGameMessage"));
    const bool annWins = c.annBats == HitType::Six;
    EXPECT_EQ(resultShownOn(ben), annWins ? "lose" : "draw");
    const MatchResult annGets = annWins ? MatchResult::Win : MatchResult::Draw;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        ann.start();
        settle(ann);
        EXPECT_EQ(walletOf(ann).masterXp(), xpFor(annGets));
        EXPECT_EQ(careerOf(ann).matchesWon, annWins);
        EXPECT_EQ(gainsOf(ann).coins, coinsFor(annGets, kPrize) - kFee);
        ann.quit();
    }
}

INSTANTIATE_TEST_SUITE_P(MatchJourney, LeftDuringTheLastReplay, testing::ValuesIn(lastReplayCases()));

TEST_F(MatchJourney, AWinWithEverySlotTakenPaysOnlyTheCoins) {
    ann.run([] {
        for (int slot = 0; slot < kSlotCount; ++slot) BagSlotManager::instance().AssignChestToInventory(1, 2);
    });
    playToResult();
    ann.waitFor("noSlotNotice");
    // In the tray it keeps a size at which it can be read.
    ann.waitFor("trayNoSlotNotice", 3);
    EXPECT_FALSE(ann.sees("bagImageGameOver"));
    EXPECT_EQ(ann.prefs().getInt(pref::kMatchBagKind), -1);
    goHome(ann);
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, kSlotCount}));
}

TEST_F(MatchJourney, TheResultWaitsForAnInterstitial) {
    ann.prefs().setInt(pref::kGamesFinished, 9);
    ann.prefs().setInt(pref::kNewUserGames, 9);
    adsOf(ann).isPreAdsShow = false;
    adsOf(ann).postAdsFrequencyCount = 1;
    meet();
    playOut({ann, ben}, HitType::Two, HitType::Zero);
    ben.waitFor("Button_Rematch");
    EXPECT_FALSE(ann.sees("GameOverPanel"));
    ben.wait(0.5);
    ben.tap("Button_Rematch");
    ben.waitFor("playerRematchPopup");

    watchAd(ann);
    ann.waitFor("Button_Rematch");
    EXPECT_EQ(resultShownOn(ann), "win");
    EXPECT_TRUE(ann.sees("opponentRematchPopup:0"));
}

TEST_F(MatchJourney, ALevelsRewardIsPaidOnceByTheBackKey) {
    bringAnnCloseToALevel();
    playToResult();
    EXPECT_TRUE(ann.sees("LevelUpPanel"));
    EXPECT_EQ(ann.text("playerXpLevelText"), "2");
    ben.waitFor("GameOverPanel");
    EXPECT_EQ(ben.text("opponentXpLevelText"), "2");
    ann.back();
    goHome(ann);
    killAndReturn(ann);
    EXPECT_EQ(gainsOf(ann), (Gains{kLevelCoins + kPrize - kFee, -1, 1}));
}

TEST_F(MatchJourney, ALevelsRewardIsPaidOnceByAPause) {
    bringAnnCloseToALevel();
    playToResult();
    ann.pause();
    EXPECT_EQ(gainsOf(ann).coins, kLevelCoins - kFee);
    EXPECT_FALSE(ann.sees("LevelUpPanel"));
    killAndReturn(ann);
    EXPECT_EQ(gainsOf(ann), (Gains{kLevelCoins + kPrize - kFee, -1, 1}));
}

}  // namespace
}  // namespace tallowby
