#include "collection/bags/bag_slot_manager.h"
#include "collection/bags/saved_draw.h"
#include "collection/bats/catalogue.h"
#include "contracts/scenes.h"
#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "player/wallet/economy_manager.h"
#include "stress/long_run.h"
#include "support/kill_sweep.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

// The server's starting wallet and prices.
constexpr int kCoins = 3000;
constexpr int kDiamonds = 50;
constexpr int kEnergy = 10;
constexpr int kLevelCoins = 200;
constexpr int kLevelDiamonds = 5;
constexpr int kFee = 100;
constexpr int kPrize = 200;

/// Low, to keep the frames to try few.
constexpr int kFps = 20;

/// In the first lobby.
constexpr int kBallsASide = 6;

// A ready Epic bag, drawn already so that every replay gets the same.
constexpr int kEpic = 2;
constexpr int kBagCoins = 900;
constexpr int kBagDiamonds = 7;
/// Unlocked, with the cards for its first upgrade.
constexpr int kUpgradedBat = 3;
constexpr int kUpgradeCoins = 400;

/// As the result screen writes them: "12 Runs".
int runsIn(const std::string& score) {
    return std::stoi(score);
}

/// On a match's result: claims what it pays, notes the runs it shows, and goes home.
void claimTheResult(HeadlessGame& game, std::string& runs) {
    press(game, "Button_ClaimReward");
    runs = game.text("playerFinalScoreText");
    press(game, "Button_MainMenu");
    game.wait(1);
}

/// A bag's reveal is swept with the collection's tests.
class Kills : public GameTest {
protected:
    HeadlessGame& arrive() {
        HeadlessGame& game = reachMainPanel(launch(returningPlayer({.seed = firstSeed(), .fps = kFps})));
        game.wait(1);
        return game;
    }

    HeadlessGame& oneXpShortOfALevel() {
        HeadlessGame& game = arrive();
        game.run(
            [] { EconomyManager::instance().AddXp(EconomyManager::instance().nextLevelXPRequire() - 1); });
        return game;
    }

    /// Returns in the frame in which the player's result opens.
    HeadlessGame& finishMatch(HeadlessGame& player, HitType plays) {
        if (rival && rival->isRunning()) rival->kill();
        rival = &arrive();
        startMatch(player, *rival);
        playOut(awaitMatch(player, *rival), plays, HitType::Zero);
        player.waitFor("GameOverPanel");
        return player;
    }

    /// Plays a match that the player wins, and returns in the frame in which his device books its
    /// last ball: his own when he bats last, else the one that it replays.
    HeadlessGame& reachTheLastBooking(HeadlessGame& player, bool batsLast) {
        if (rival && rival->isRunning()) rival->kill();
        rival = &arrive();
        batsLast ? startMatch(*rival, player) : startMatch(player, *rival);
        const Duel duel = awaitMatch(player, *rival);
        const auto plays = [&](HeadlessGame& batter) {
            return &batter == &player ? HitType::Two : HitType::Zero;
        };
        for (int ball = 1; ball < kBallsASide; ++ball) {
            playBall(duel.first, plays(duel.first));
            playBall(duel.second, plays(duel.second));
        }
        playBall(duel.first, plays(duel.first));
        const std::string before = player.text("opponentOverText");
        playBall(duel.second, plays(duel.second));
        if (!batsLast) {
            EXPECT_TRUE(player.waitUntil([&] { return player.text("opponentOverText") != before; }));
        }
        return player;
    }

    /// A drawn match has given the fee back, and both sides are offered another.
    HeadlessGame& beOfferedARematch() {
        HeadlessGame& player = finishMatch(arrive(), HitType::Zero);
        player.waitFor("Button_Rematch");
        player.wait(1);
        return player;
    }

    /// What a Challenge won by one ball of two runs leaves.
    static Holdings aWonChallengeWithALevelUp() {
        return {.coins = kCoins + 50 + kLevelCoins,
                .diamonds = kDiamonds + kLevelDiamonds,
                .energy = kEnergy,
                .level = 2,
                .xp = 9,
                .gamesWon = 1,
                .runs = 2};
    }

    /// What a won match leaves, with the runs that its result showed.
    static Holdings aWonMatchWithALevelUp(int runs) {
        return {.coins = kCoins - kFee + kPrize + kLevelCoins,
                .diamonds = kDiamonds + kLevelDiamonds,
                .energy = kEnergy - 1,
                .level = 2,
                .xp = 14,
                .bags = 1,
                .gamesWon = 1,
                .runs = runs};
    }

    /// Claims a won Challenge's reward, which brings a level, and goes home.
    KillableFlow aChallengeWonWithALevelUp() {
        const auto arrange = [this]() -> HeadlessGame& {
            HeadlessGame& game = oneXpShortOfALevel();
            enterChallenge(game, {.run = 1, .ball = 1});
            game.tap("StartGame");
            batUntil(game, "ChallengeCompletePanel", HitType::Two);
            return game;
        };
        const auto play = [](HeadlessGame& game) {
            press(game, "Button_ClaimReward");
            game.wait(2);
            press(game, "Button_MainMenu");
            game.wait(0.5);
        };
        return {arrange, play};
    }

    /// Leaves the catalogue out: the sweep has compared it.
    static Holdings sweep(const KillableFlow& flow) {
        Holdings held = sweepKills(flow);
        held.catalogue.clear();
        return held;
    }

    HeadlessGame& withAReadyBag() {
        HeadlessGame& game = reachMainPanel(launch(returningPlayer(
            {.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", kEpic}}, .seed = firstSeed(), .fps = kFps})));
        game.run([] {
            SavedDraw(prefs(), 0)
                .save(
                    {.coinvalue = kBagCoins, .diamondValue = kBagDiamonds, .batCardsData = {{1}, {2}, {3}}});
            BagSlotManager::instance().SaveStringFromServer();
        });
        game.wait(1);
        return game;
    }

    HeadlessGame& withABatToUpgrade() {
        HeadlessGame& game = arrive();
        game.run([] {
            Bat& bat = *BatNGlovesUpgradeManager::instance().findBat(kUpgradedBat);
            bat.isLock = false;
            bat.currentBatUpgradeLevel = 1;
            bat.currentCards = 30;
            BatNGlovesUpgradeManager::instance().saveAndStore();
        });
        game.wait(1);
        return game;
    }

    HeadlessGame* rival = nullptr;
};

/// The flows of the sweeps inside the save's commit, each by ordinary taps. On a second try each
/// does only what the first left undone.
void collectTheFreeCoins(HeadlessGame& game) {
    if (!game.node("CollectCoin").enabled) return;
    game.tap("CollectCoin");
    game.wait(1.5);
}

void watchACoinVideo(HeadlessGame& game) {
    if (game.text("videoAdCounterText") != "3") return;
    game.tap("RewardAdsCoin");
    press(game, "CloseTestAd");
    game.wait(1.5);
}

void openAndRevealTheBag(HeadlessGame& game) {
    if (!game.run([] { return BagSlotManager::instance().slots()[0].holdsBag(); })) return;
    game.tap("ClickOnBag:0");
    game.waitFor("bagOpenPanel");
    for (int frame = 0; !game.sees("Close_BagOpenPanel"); ++frame) {
        ASSERT_LT(frame, 2000);
        game.node("OpenBag").enabled ? game.tap("OpenBag") : game.frame();
    }
    game.tap("Close_BagOpenPanel");
    game.wait(1);
}

void upgradeTheBat(HeadlessGame& game) {
    const int level = game.run(
        [] { return BatNGlovesUpgradeManager::instance().findBat(kUpgradedBat)->currentBatUpgradeLevel; });
    if (level > 1) return;
    press(game, "OpenBatSystem");
    press(game, fmt::format("UpgradeBat:{}", kUpgradedBat));
    press(game, "Close_BatNGlovesUpdatePanel");
    game.wait(1);
}

TEST_F(Kills, AChallengeRewardWithALevelUp) {
    EXPECT_EQ(sweep(aChallengeWonWithALevelUp()), aWonChallengeWithALevelUp());
}

TEST_F(Kills, AChallengeWonAndLeftBeforeItsPanel) {
    // Returns in the frame after the winning ball, which is as early as a kill can come.
    const auto arrange = [this]() -> HeadlessGame& {
        HeadlessGame& game = oneXpShortOfALevel();
        enterChallenge(game, {.run = 1, .ball = 1});
        game.tap("StartGame");
        batBall(game, HitType::Two);
        return game;
    };
    const auto play = [](HeadlessGame& game) {
        game.tap("Button_MainMenu");
        game.wait(0.5);
        game.tap("Button_ExitGame_Yes");
        game.wait(1);
    };
    EXPECT_EQ(sweep({arrange, play}), aWonChallengeWithALevelUp());
}

TEST_F(Kills, AMatchRewardWithALevelUpAndABag) {
    const auto arrange = [this]() -> HeadlessGame& {
        return finishMatch(oneXpShortOfALevel(), HitType::Two);
    };
    std::string runs;
    const auto play = [&runs](HeadlessGame& game) { claimTheResult(game, runs); };
    const Holdings held = sweep({arrange, play});
    EXPECT_EQ(held, aWonMatchWithALevelUp(runsIn(runs)));
}

TEST_F(Kills, AMatchWonAndLeftBeforeItsResult) {
    // The result is paid once the last ball is booked, a few seconds before the screen opens, on
    // the device that bats that ball and on the one that replays it.
    for (const bool batsLast : {true, false}) {
        SCOPED_TRACE(batsLast ? "bats the last ball" : "replays the last ball");
        const auto arrange = [this, batsLast]() -> HeadlessGame& {
            return reachTheLastBooking(oneXpShortOfALevel(), batsLast);
        };
        std::string runs;
        const auto play = [&runs](HeadlessGame& game) {
            EXPECT_FALSE(game.sees("GameOverPanel"));
            claimTheResult(game, runs);
        };
        const Holdings held = sweep({arrange, play});
        EXPECT_EQ(held, aWonMatchWithALevelUp(runsIn(runs)));
    }
}

TEST_F(Kills, AMatchWonAndLeftDuringItsLastReplay) {
    // The packet of the rival's last ball decides the match as it arrives, so a kill at any moment of
    // its replay loses nothing: when that ball is left alone, and when it is struck and could, for all
    // its packet says, have drawn the match.
    for (const HitType rivalsLast : {HitType::Zero, HitType::Two}) {
        SCOPED_TRACE(rivalsLast == HitType::Zero ? "left alone" : "struck");
        // Returns in the frame in which the player's device has begun to replay that ball.
        const auto arrange = [this, rivalsLast]() -> HeadlessGame& {
            HeadlessGame& player = oneXpShortOfALevel();
            if (rival && rival->isRunning()) rival->kill();
            rival = &arrive();
            startMatch(player, *rival);
            const Duel duel = awaitMatch(player, *rival);
            for (int ball = 1; ball <= kBallsASide; ++ball) {
                playBall(duel.first, HitType::Two);
                playBall(duel.second, ball == kBallsASide ? rivalsLast : HitType::Zero);
            }
            EXPECT_TRUE(player.waitUntil([&] {
                return player.run(
                    [] { return MultiPlayerGameplayController::find()->engine().isBallInPlay(); });
            }));
            return player;
        };
        std::string runs;
        const auto play = [&runs](HeadlessGame& game) { claimTheResult(game, runs); };
        const Holdings held = sweep({arrange, play});
        EXPECT_EQ(held, aWonMatchWithALevelUp(runsIn(runs)));
    }
}

TEST_F(Kills, TheChargeForARematchThatIsNotAnswered) {
    const auto play = [](HeadlessGame& game) {
        game.tap("Button_Rematch");
        EXPECT_EQ(Holdings::of(game).coins, kCoins - kFee);
        game.wait(1.5);
        press(game, "Button_MainMenu");
        game.wait(0.5);
    };
    const Holdings held = sweep({[this]() -> HeadlessGame& { return beOfferedARematch(); }, play});
    EXPECT_EQ(held.coins, kCoins);
    EXPECT_EQ(held.energy, kEnergy - 1);
}

TEST_F(Kills, TheChargeForARematchThatTheCountdownOrALostConnectionEnds) {
    for (const bool connectionLost : {false, true}) {
        SCOPED_TRACE(connectionLost ? "connection lost" : "countdown");
        const auto play = [connectionLost](HeadlessGame& game) {
            game.tap("Button_Rematch");
            game.wait(1.5);
            if (connectionLost) game.net(false);
            game.waitFor("opponentRematchPopup", 31);
            game.wait(0.5);
            game.net(true);
            press(game, "Button_MainMenu");
            game.wait(0.5);
        };
        const Holdings held = sweep({[this]() -> HeadlessGame& { return beOfferedARematch(); }, play});
        EXPECT_EQ(held.coins, kCoins);
        EXPECT_EQ(held.energy, kEnergy - 1);
    }
}

TEST_F(Kills, TheChargeForARematchThatIsAgreedButHasNotBegun) {
    const auto arrange = [this]() -> HeadlessGame& {
        HeadlessGame& player = beOfferedARematch();
        rival->tap("Button_Rematch");
        return player;
    };
    const auto play = [](HeadlessGame& game) {
        game.tap("Button_Rematch");
        game.wait(2.5);
        EXPECT_EQ(game.scene(), scene::kMultiplayer);
    };
    const Holdings held = sweep({arrange, play});
    EXPECT_EQ(held.coins, kCoins);
    EXPECT_EQ(held.energy, kEnergy - 1);
}

TEST_F(Kills, TheFreeCoins) {
    // After the restart it is a second try, which pays only if the first had not counted.
    const auto collect = [](HeadlessGame& game) {
        game.tap("CollectCoin");
        game.wait(1.5);
    };
    EXPECT_EQ(sweep({[this]() -> HeadlessGame& { return arrive(); }, collect, collect}).coins, kCoins + 500);
}

// A kill at any step of the commit that follows a change, or a full disk, leaves nothing that the
// backend heard of and the disk lost: the device and the backend agree, nothing is paid twice, and
// nothing bought is kept for free.
TEST_F(Kills, TheFreeCoinsInsideTheSavesCommitAndOnAFullDisk) {
    const KillableFlow flow{[this]() -> HeadlessGame& { return arrive(); }, collectTheFreeCoins,
                            collectTheFreeCoins};
    EXPECT_EQ(sweepCommitKills(flow).coins, kCoins + 500);
}

TEST_F(Kills, ACoinVideoInsideTheSavesCommitAndOnAFullDisk) {
    const KillableFlow flow{[this]() -> HeadlessGame& { return arrive(); }, watchACoinVideo, watchACoinVideo};
    EXPECT_EQ(sweepCommitKills(flow).coins, kCoins + 500);
}

TEST_F(Kills, ABagOpenedAndRevealedInsideTheSavesCommitAndOnAFullDisk) {
    const KillableFlow flow{[this]() -> HeadlessGame& { return withAReadyBag(); }, openAndRevealTheBag,
                            openAndRevealTheBag};
    const Holdings held = sweepCommitKills(flow);
    EXPECT_EQ(held.bags, 0);
    EXPECT_EQ(held.coins, kCoins + kBagCoins);
    EXPECT_EQ(held.diamonds, kDiamonds + kBagDiamonds);
}

TEST_F(Kills, ABatUpgradeInsideTheSavesCommitAndOnAFullDisk) {
    const KillableFlow flow{[this]() -> HeadlessGame& { return withABatToUpgrade(); }, upgradeTheBat,
                            upgradeTheBat};
    EXPECT_EQ(sweepCommitKills(flow).coins, kCoins - kUpgradeCoins);
}

TEST_F(Kills, AWonChallengeInsideTheSavesCommitAndOnAFullDisk) {
    Holdings held = sweepCommitKills(aChallengeWonWithALevelUp());
    held.catalogue.clear();
    EXPECT_EQ(held, aWonChallengeWithALevelUp());
}

}  // namespace
}  // namespace tallowby
