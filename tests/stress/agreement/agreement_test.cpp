/*
 * Plays whole matches between two simulated players whose networks are cut at random, and checks
 * that each match ends and that the two sides agree on it. A seed decides the players, their taps
 * and the cuts, so a failing match can be replayed from the seed in its trace. RandomMatch steps
 * the simulation from one tap or network change to the next, then judges both endings and returns
 * a verdict, which the test tallies.
 */
#include <fmt/core.h>

#include "collection/bats/catalogue.h"
#include "multiplayer/client/main_socket_connection.h"
#include "player/profile/player_profile_manager.h"
#include "stress/agreement/outages.h"
#include "stress/agreement/random_batter.h"
#include "stress/long_run.h"

namespace tallowby {
namespace {

using Ending = RandomBatter::Ending;

// 30 stands twice so that it is drawn twice as often as the others.
constexpr std::array kFrameRates{15, 20, 24, 30, 30, 45, 50, 60, 75, 144};
constexpr std::array<Vec2, 5> kWindows{{{1024, 768}, {1280, 800}, {1280, 720}, {1680, 720}, {811, 457}}};
/// From the pairing to the result, when nothing is cut.
constexpr float kMatchSeconds = 80;
constexpr double kLimitSeconds = 400;
constexpr double kLookSeconds = 1;
/// Long enough for a countdown that was wrongly left running to run out.
constexpr double kAfterwardsSeconds = 30;

/// Two new players and a server of their own, so that a seed replays alone.
class RandomMatch : public GameTest {
public:
    explicit RandomMatch(std::uint64_t seed) : random_(seed) {}

    /// Checks the match, and says how it ended.
    std::string play() {
        SCOPED_TRACE(outages_.text());
        for (RandomBatter& side : sides_) startSearch(side.game);
        EXPECT_TRUE(sides_[1].game.waitUntil([] { return MainSocketConnection::instance().Connected(); }));
        // The cuts are timed from the pairing, so the clock may start only once the second side is
        // connected. Until then time() means nothing.
        startedAt_ = simulation.clock().steadySeconds();
        while (!haveBothEnded() && time() < kLimitSeconds) playUntil(time() + kLookSeconds);
        if (either(Ending::NetworkLost) || either(Ending::NeverMet)) playUntil(time() + kAfterwardsSeconds);

        // The verdict reads both games, so it has to come before they are torn down.
        const std::string verdict = judge();
        // Once the test has failed, this prints the logs.
        TearDown();
        return verdict;
    }

    std::size_t cuts() const { return outages_.count(); }

private:
    // The test framework requires this body; the match is made by hand and started through play().
    void TestBody() override {}

    RandomBatter newPlayer() {
        const auto seed = static_cast<std::uint64_t>(random_.range(1, INT_MAX));
        // Values in braces are evaluated from left to right, so the draws keep their order and a
        // seed gives the same players.
        HeadlessGame& game = reachMainPanel(launch(returningPlayer(
            {.seed = seed, .pixels = random_.pick(kWindows), .fps = random_.pick(kFrameRates)})));
        game.run([this] {
            const int bat = random_.pick(BatNGlovesUpgradeManager::instance().batsData).batId;
            PlayerProfileManager::instance().setSelectedBatIdValue(bat);
        });
        return {game, random_};
    }

    double time() { return simulation.clock().steadySeconds() - startedAt_; }
    bool either(Ending ending) { return sides_[0].ending() == ending || sides_[1].ending() == ending; }
    bool haveBothEnded() { return !either(Ending::None); }

    RandomBatter& lastBatter() {
        return sides_[sides_[0].game.run([] { return MainSocketConnection::instance().isTurn; }) ? 1 : 0];
    }

    void playUntil(double end) {
        while (time() < end - FrameTime::kSlack) {
            // Looking slightly ahead makes a change that is due now count as done. A rounding
            // error could otherwise leave a step of almost no length.
            const double now = time() + FrameTime::kSlack;
            for (int side : {0, 1}) sides_[side].game.net(!outages_.isCut(side, now));
            const auto tapIsDue = [this] { return sides_[0].wantsToTap() || sides_[1].wantsToTap(); };
            // False means that no tap came due before the next change or the end, so the loop goes
            // round to set the networks again. With no change left, nextChange is infinite and the
            // end decides.
            if (!simulation.waitUntil(tapIsDue, std::min(end, outages_.nextChange(now)) - time())) continue;
            for (RandomBatter& side : sides_) side.tapIfDue();
        }
    }

    std::string judge() {
        const Duel duel{sides_[0].game, sides_[1].game};
        if (!haveBothEnded()) {
            ADD_FAILURE() << "the match never ended";
            return "never ended";
        }
        if (sides_[0].ending() == Ending::PlayedOut && sides_[1].ending() == Ending::PlayedOut) {
            expectScoresAgree(duel);
            return "played out by both";
        }
        // Scores are compared only when both played to the end. After a cut it is enough that at
        // most one side claims the win; none is allowed.
        const int winners = (resultShownOn(duel.first) == "win") + (resultShownOn(duel.second) == "win");
        // Whoever bats the last ball with no network has his result, and can tell nobody of it.
        if (winners == 2 && lastBatter().ending() == Ending::PlayedOut) return "last ball lost, 2 won";
        EXPECT_LE(winners, 1);
        return either(Ending::NeverMet) ? "never met" : fmt::format("cut short, {} won", winners);
    }

    // Members are built in this order, and the cuts and players both draw from random_. Moving it
    // below them would use it before it exists; swapping the other two would change what a seed
    // means.
    Random random_;
    const Outages outages_{random_, kMatchSeconds};
    std::array<RandomBatter, 2> sides_{newPlayer(), newPlayer()};
    double startedAt_ = 0;
};

/// The seeds are dealt out to two tests, which can run side by side.
constexpr int kHands = 2;

class Agreement : public testing::TestWithParam<int> {};

TEST_P(Agreement, EveryMatchEndsAndBothSidesShowTheSameScores) {
    std::map<std::string, int> verdicts;
    std::size_t cuts = 0;
    // With two hands, one plays matches 0, 2, 4 and the other 1, 3, 5, so no seed is played twice.
    for (int match = GetParam(); match < shortOrLong(12, 1000); match += kHands) {
        const std::uint64_t seed = firstSeed() + match;
        SCOPED_TRACE(fmt::format("TALLOWBY_SEED={}", seed));
        RandomMatch played(seed);
        ++verdicts[played.play()];
        cuts += played.cuts();
    }
    for (const auto& [verdict, matches] : verdicts) fmt::print("{:5} {}\n", matches, verdict);
    fmt::print("{:5} cuts drawn\n", cuts);
    // Without one such match no scores would have been compared, and the test would pass without
    // proving much.
    EXPECT_GT(verdicts["played out by both"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Agreement, testing::Range(0, kHands));

}  // namespace
}  // namespace tallowby
