#include <fmt/core.h>

#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "support/match_test.h"
#include "support/pairwise.h"

/// Once the balls have decided a match, nothing that comes later changes what it pays: no forfeit
/// won or lost, no quit or claim of the peer's, no lost connection, on either side. Ann wins on runs,
/// and each side is paid that, once, through a restart.
namespace tallowby {
namespace {

enum class Late {
    /// Through the relay, as a peer's game sends them.
    QuitPacket,
    ClaimPacket,
    /// As the relay's notices, the room's reply or the presence waits bring them.
    ForfeitWon,
    ForfeitLost,
    NetworkLost,
};
constexpr std::array kLates{Late::QuitPacket, Late::ClaimPacket, Late::ForfeitWon, Late::ForfeitLost,
                            Late::NetworkLost};
constexpr std::array<std::string_view, kLates.size()> kLateNames{"QuitPacket", "ClaimPacket", "ForfeitWon",
                                                                 "ForfeitLost", "NetworkLost"};

/// Ann replays Ben's last ball, or both results are on screen.
enum class Moment { LastReplay, Result };
constexpr std::array kMoments{Moment::LastReplay, Moment::Result};
constexpr std::array<std::string_view, kMoments.size()> kMomentNames{"LastReplay", "Result"};

struct LateCase {
    Late late;
    bool toAnn;
    Moment moment;

    friend std::ostream& operator<<(std::ostream& out, const LateCase& c) {
        return out << kLateNames[static_cast<std::size_t>(c.late)] << (c.toAnn ? "ToAnn" : "ToBen")
                   << "During" << kMomentNames[static_cast<std::size_t>(c.moment)];
    }
};

std::vector<LateCase> lateCases() {
    std::vector<LateCase> cases;
    for (const std::vector<int>& row : sweepCases({std::ssize(kLates), 2, std::ssize(kMoments)})) {
        cases.push_back({kLates[row[0]], row[1] == 0, kMoments[row[2]]});
    }
    return cases;
}

constexpr int kBallsASide = 6;

class LateEndings : public MatchTest, public testing::WithParamInterface<LateCase> {
protected:
    HeadlessGame& receiver() { return GetParam().toAnn ? ann : ben; }
    HeadlessGame& sender() { return GetParam().toAnn ? ben : ann; }

    static bool isBallInPlay(HeadlessGame& game) {
        return game.run([] { return MultiPlayerGameplayController::find()->engine().isBallInPlay(); });
    }

    void playToTheMoment() {
        meet();
        for (int ball = 1; ball <= kBallsASide; ++ball) {
            playBall(ann, HitType::Two);
            playBall(ben, HitType::Zero);
        }
        if (GetParam().moment == Moment::LastReplay) {
            ASSERT_TRUE(ann.waitUntil([&] { return isBallInPlay(ann); }, 2))
                << "the last ball is not replayed";
            return;
        }
        for (HeadlessGame* game : {&ann, &ben}) game->waitFor("GameOverPanel");
    }

    void bringTheLateEnding() {
        switch (GetParam().late) {
            case Late::QuitPacket: return forge(ForceQuitGame());
            case Late::ClaimPacket: return forge(GameOpponent());
            case Late::ForfeitWon: return onReceiver([](MatchLink& match) { match.PlayerLeftGameOver(); });
            case Late::ForfeitLost:
                return onReceiver([](MatchLink& match) { match.OpenGamePanelUserLoseGame(); });
            case Late::NetworkLost: return onReceiver([](MatchLink& match) { match.OpenNetworkPopup(); });
        }
    }

    /// Under the sender's next number, as his game would send it.
    void forge(ObjectPacket&& packet) {
        sender().run([&packet] { relayClient().connection.send(relayClient().numbering.number(packet)); });
        sender().wait(0.2);
    }

    void onReceiver(void (*ending)(MatchLink&)) {
        receiver().run([ending] { ending(*MultiPlayerGameplayController::find()); });
        receiver().wait(0.2);
    }

    /// Each side is paid what the runs say, once, and no screen says otherwise.
    void expectTheRunsPaidOnce() {
        for (HeadlessGame* game : {&ann, &ben}) game->waitFor("GameOverPanel");
        EXPECT_EQ(resultShownOn(ann), "win");
        EXPECT_EQ(resultShownOn(ben), "lose");
        EXPECT_FALSE(ann.sees("opponentLeftGameMessage") || ben.sees("opponentLeftGameMessage"));
        expectScoresAgree({ann, ben});
        for (HeadlessGame* game : {&ann, &ben}) {
            goHome(*game);
            killAndReturn(*game);
        }
        EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, 1}));
        EXPECT_EQ(gainsOf(ben), (Gains{-kFee, -1, 0}));
        EXPECT_EQ(walletOf(ann).masterXp(), xpFor(MatchResult::Win));
        EXPECT_EQ(walletOf(ben).masterXp(), xpFor(MatchResult::Loss));
        EXPECT_EQ(careerOf(ann).matchesWon, 1);
        EXPECT_EQ(careerOf(ben).matchesWon, 0);
    }
};

TEST_P(LateEndings, LeaveTheResultOnRunsPaidOnce) {
    playToTheMoment();
    bringTheLateEnding();
    expectTheRunsPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(Sweep, LateEndings, testing::ValuesIn(lateCases()),
                         [](const testing::TestParamInfo<LateCase>& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

}  // namespace
}  // namespace tallowby
