#include <regex>

#include "backend/rooms/room_contracts.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/match_settlement.h"
#include "support/kill_sweep.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

/// Both devices settle a match by the server's one verdict: each is paid what it says, once, through
/// whichever way it reads it first.
class Verdicts : public MatchTest {
protected:
    /// The settlements that a game logged from the given line of its log on, which a restart keeps:
    /// the match's id and the verdict.
    using Heard = std::vector<std::pair<std::string, int>>;
    static Heard settledOn(HeadlessGame& game, std::size_t fromLine) {
        static const std::regex kSettled("^Match (.*) is settled by the verdict (-?[0-9]+)$");
        Heard heard;
        std::smatch found;
        for (std::size_t line = fromLine; line < game.log().size(); ++line) {
            if (std::regex_match(game.log()[line], found, kSettled))
                heard.emplace_back(found[1], std::stoi(found[2]));
        }
        return heard;
    }

    /// Long enough for every wait of a match to have run out and the pace to have asked again.
    static constexpr double kSettleSeconds = 90;
    // The server's starting wallet.
    static constexpr int kStartingCoins = 3000;
    static constexpr int kStartingEnergy = 10;
    /// Long enough for a second payment to have shown.
    static constexpr double kAfterSettlingSeconds = 5;

    struct Pay {
        int verdict;
        Gains gains;
        int xp;
    };

    /// Plays the case, then restarts both, and expects each side to have settled once, by the verdict
    /// that it expects, on the same match, and to have been paid that.
    void expectSettled(const std::function<void()>& play, const Pay& annPays, const Pay& benPays) {
        const std::size_t annFrom = ann.log().size();
        const std::size_t benFrom = ben.log().size();
        const auto bothSettled = [&] {
            return !settledOn(ann, annFrom).empty() && !settledOn(ben, benFrom).empty();
        };
        const struct {
            HeadlessGame& game;
            std::size_t from;
            const Pay& pay;
            Gains before;
            int xp;
        } sides[] = {{ann, annFrom, annPays, gainsOf(ann), walletOf(ann).masterXp()},
                     {ben, benFrom, benPays, gainsOf(ben), walletOf(ben).masterXp()}};

        play();
        // Soon after it is decided, and before any energy has refilled, unless a side could not reach
        // the verdict before its restart.
        static_cast<void>(ann.waitUntil(bothSettled, kSettleSeconds));
        // A restart pays nothing again, and settles whatever a side could not reach before.
        killAndReturn(ann);
        killAndReturn(ben);
        EXPECT_TRUE(ann.waitUntil(bothSettled, kSettleSeconds));
        ann.wait(kAfterSettlingSeconds);

        const Heard annHeard = settledOn(ann, annFrom);
        const Heard benHeard = settledOn(ben, benFrom);
        ASSERT_EQ(annHeard.size(), 1U);
        ASSERT_EQ(benHeard.size(), 1U);
        EXPECT_FALSE(annHeard[0].first.empty());
        EXPECT_EQ(annHeard[0].first, benHeard[0].first);
        for (const auto& side : sides) {
            const char* who = &side.game == &ann ? "Ann" : "Ben";
            EXPECT_EQ(settledOn(side.game, side.from)[0].second, side.pay.verdict) << who;
            const Gains now = gainsOf(side.game);
            EXPECT_EQ((Gains{now.coins - side.before.coins, now.energy - side.before.energy,
                             now.bags - side.before.bags}),
                      side.pay.gains)
                << who;
            EXPECT_EQ(walletOf(side.game).masterXp() - side.xp, side.pay.xp) << who;
            EXPECT_FALSE(side.game.run(isMatchOnRecord)) << who;
        }
    }
};

TEST_F(Verdicts, TheBallsDecideAWin) {
    expectSettled([this] { playToResult(HitType::Two, HitType::Zero); },
                  {verdict::kBallsDecide, {kPrize - kFee, -1, 1}, 15},
                  {verdict::kBallsDecide, {-kFee, -1, 0}, 5});
}

TEST_F(Verdicts, TheBallsDecideADraw) {
    const Pay half{verdict::kBallsDecide, {kPrize / 2 - kFee, -1, 0}, 10};
    expectSettled([this] { playToResult(HitType::Zero, HitType::Zero); }, half, half);
}

TEST_F(Verdicts, AQuitLosesAndPaysTheQuitterNothing) {
    expectSettled(
        [this] {
            meet();
            batBall(ann, HitType::Two);
            leaveBall(ben);
            awaitBall(ann);
            ben.tap("Button_IngameHome");
            ben.wait(0.4);
            ben.tap("Button_ExitGame_Yes");
        },
        {verdict::kWon, {kPrize - kFee, -1, 1}, 15}, {verdict::kLost, {-kFee, -1, 0}, 0});
}

TEST_F(Verdicts, AClaimOnASideThatStaysAwayIsHisLossWhenHeReturns) {
    expectSettled(
        [this] {
            meet();
            leaveBall(ann);
            batBall(ben, HitType::Two);
            ann.wait(3);
            ben.pause();
            ann.waitFor("OpponentPlayerLeftPopup", 25);
            ann.wait(5);
            ben.resume();
            ben.waitFor("GameOverPanel", 30);
        },
        {verdict::kWon, {kPrize - kFee, -1, 1}, 15}, {verdict::kLost, {-kFee, -1, 0}, 5});
}

// The network goes as both cards show, and comes back after the waits: the ready packet that the
// batter hands to his dead socket meanwhile reaches no one, and the match is void on both.
TEST_F(Verdicts, ANetworkLostOnTheOpponentsCardVoidsTheMatch) {
    for (const double offline : {25.0, 40.0}) {
        SCOPED_TRACE(offline);
        const Pay none{verdict::kVoid, {0, 0, 0}, 0};
        expectSettled(
            [&] {
                startSearch(ann);
                startSearch(ben);
                ann.waitFor("totalEnteryFeeobj");
                ben.waitFor("totalEnteryFeeobj");
                ann.net(false);
                ann.wait(offline);
                ann.net(true);
            },
            none, none);
    }
}

/// A verdict names the match that it judges: one of an earlier match, however it comes, settles
/// nothing of the match on record, which its own verdict then pays.
TEST_F(Verdicts, AVerdictOfAnotherMatchSettlesNothing) {
    const std::size_t from = ann.log().size();
    playToResult(HitType::Two, HitType::Zero);
    ASSERT_TRUE(ann.waitUntil([&] { return settledOn(ann, from).size() == 1; }, kSettleSeconds));
    const std::string earlierId = settledOn(ann, from)[0].first;
    killAndReturn(ann);
    killAndReturn(ben);

    meet();
    ASSERT_TRUE(ann.run(isMatchOnRecord));
    const Gains before = gainsOf(ann);
    // The earlier match's win, as a reply that was long on its way would bring it.
    ann.run([&] {
        roomState().verdictGiven.raise(
            {.matchId = earlierId, .whoWinner = verdict::kWon, .batsFirst = true, .ballsPerSide = 6});
    });
    EXPECT_TRUE(ann.run(isMatchOnRecord));
    EXPECT_EQ(settledOn(ann, from).size(), 1U);
    EXPECT_EQ(gainsOf(ann), before);

    playOut({ann, ben}, HitType::Zero, HitType::Two);
    ASSERT_TRUE(ann.waitUntil([&] { return settledOn(ann, from).size() == 2; }, kSettleSeconds));
    EXPECT_NE(settledOn(ann, from)[1].first, earlierId);
    EXPECT_EQ(settledOn(ann, from)[1].second, verdict::kBallsDecide);
    killAndReturn(ann);
    // The first match's win alone: the second, which the stale verdict would have paid, was lost.
    EXPECT_EQ(careerOf(ann).matchesWon, 1);
}

/// The verdict on a forfeit is asked for at once and paid as it comes, and a kill at any step of
/// that, of the screen that hands it over or of the way home, leaves the next start to pay what is
/// still owed, and nothing twice.
TEST_F(Verdicts, AKillAtAnyStepOfSettlingAForfeitPaysItOnce) {
    HeadlessGame* rival = nullptr;
    const auto arrange = [&]() -> HeadlessGame& {
        if (rival && rival->isRunning()) rival->kill();
        HeadlessGame& player = arrive();
        rival = &arrive();
        startMatch(player, *rival);
        static_cast<void>(awaitMatch(player, *rival));
        batBall(player, HitType::Two);
        leaveBall(*rival);
        awaitBall(player);
        rival->tap("Button_IngameHome");
        rival->wait(0.4);
        rival->tap("Button_ExitGame_Yes");
        return player;
    };
    const auto play = [](HeadlessGame& game) {
        game.waitFor("Button_MainMenu", kSettleSeconds);
        game.wait(0.5);
        game.tap("Button_MainMenu");
        game.wait(1);
    };
    const Holdings held = sweepKills({arrange, play});
    EXPECT_EQ(held.coins, kStartingCoins - kFee + kPrize);
    EXPECT_EQ(held.energy, kStartingEnergy - 1);
    EXPECT_EQ(held.bags, 1);
    EXPECT_EQ(held.gamesWon, 1);
    EXPECT_EQ(held.xp, 15);
}

}  // namespace
}  // namespace tallowby
