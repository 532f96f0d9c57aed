#include <fmt/core.h>

#include <climits>

#include "multiplayer/match/match.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "support/match_test.h"
#include "support/pairwise.h"

/// Whatever a peer's stream holds, a match has one winner, both devices show the same scores, and
/// the two wallets together lose the two fees and gain the one prize. Ann wins on runs.
namespace tallowby {
namespace {

/// What the sender slips into the receiver's stream.
enum class Stray {
    /// Resend requests: the number the receiver's own count gives each its meaning.
    ResendFromZero,
    ResendTheLast,
    ResendBeyondTheLast,
    ResendNegative,
    ResendHuge,
    /// Every number from before the first to beyond the last, again and again.
    ResendFlood,
    /// Under the sender's next number, as a modified game could.
    ReadyAgain,
    ReadyAgainAndAgain,
    /// While the receiver bats, and awaits no ball of the sender's.
    BallOutOfTurn,
};
constexpr std::array kStrays{Stray::ResendFromZero, Stray::ResendTheLast,      Stray::ResendBeyondTheLast,
                             Stray::ResendNegative, Stray::ResendHuge,         Stray::ResendFlood,
                             Stray::ReadyAgain,     Stray::ReadyAgainAndAgain, Stray::BallOutOfTurn};
constexpr std::array<std::string_view, kStrays.size()> kStrayNames{
    "ResendFromZero", "ResendTheLast", "ResendBeyondTheLast", "ResendNegative", "ResendHuge",
    "ResendFlood",    "ReadyAgain",    "ReadyAgainAndAgain",  "BallOutOfTurn"};

/// Before the receiver's own ball: its second or its last, or once both results are on screen.
enum class Moment { SecondBall, LastBall, Result };
constexpr std::array kMoments{Moment::SecondBall, Moment::LastBall, Moment::Result};
constexpr std::array<std::string_view, kMoments.size()> kMomentNames{"SecondBall", "LastBall", "Result"};

struct StrayCase {
    Stray stray;
    bool annSends;
    Moment moment;

    friend std::ostream& operator<<(std::ostream& out, const StrayCase& c) {
        return out << kStrayNames[static_cast<std::size_t>(c.stray)] << (c.annSends ? "FromAnn" : "FromBen")
                   << "Before" << kMomentNames[static_cast<std::size_t>(c.moment)];
    }
};

std::vector<StrayCase> strayCases() {
    std::vector<StrayCase> cases;
    for (const std::vector<int>& row : sweepCases({std::ssize(kStrays), 2, std::ssize(kMoments)})) {
        cases.push_back({kStrays[row[0]], row[1] == 0, kMoments[row[2]]});
    }
    return cases;
}

constexpr int kBallsASide = 6;
constexpr int kFloodRounds = 200;
constexpr int kReadyRepeats = 50;

const BallRecord kSix{.ballPosX = -1,
                      .ballHitType = HitType::Six,
                      .ballHit = true,
                      .ballHitForceX = 1000,
                      .ballHitForceY = 800};

class StrayPackets : public MatchTest, public testing::WithParamInterface<StrayCase> {
protected:
    HeadlessGame& sender() { return GetParam().annSends ? ann : ben; }
    HeadlessGame& receiver() { return GetParam().annSends ? ben : ann; }

    /// Ann's balls are twos and Ben's are left alone, in turn; the stray comes at its moment.
    void playWithTheStray() {
        meet();
        // Ann bats the even balls and Ben the odd ones.
        const int receiversFirstBall = GetParam().annSends ? 1 : 0;
        const int strayBefore = GetParam().moment == Moment::SecondBall
                                    ? receiversFirstBall + 2
                                    : receiversFirstBall + 2 * (kBallsASide - 1);
        for (int ball = 0; ball < 2 * kBallsASide; ++ball) {
            if (ball == strayBefore && GetParam().moment != Moment::Result) slipInTheStray();
            ball % 2 == 0 ? playBall(ann, HitType::Two) : playBall(ben, HitType::Zero);
        }
        for (HeadlessGame* game : {&ann, &ben}) game->waitFor("GameOverPanel");
        if (GetParam().moment == Moment::Result) slipInTheStray();
    }

    void slipInTheStray() {
        // The receiver's own count says what "the last" is.
        const int sentByReceiver = receiver().run([] { return relayClient().numbering.sendDataCounter(); });
        switch (GetParam().stray) {
            case Stray::ResendFromZero: return sendRaw({resendRequest(0)});
            case Stray::ResendTheLast: return sendRaw({resendRequest(sentByReceiver - 1)});
            case Stray::ResendBeyondTheLast: return sendRaw({resendRequest(sentByReceiver)});
            case Stray::ResendNegative: return sendRaw({resendRequest(-1)});
            case Stray::ResendHuge: return sendRaw({resendRequest(INT_MAX)});
            case Stray::ResendFlood: {
                std::vector<std::string> flood;
                for (int round = 0; round < kFloodRounds; ++round) {
                    for (int lostId = -1; lostId <= sentByReceiver + 1; ++lostId) {
                        flood.push_back(resendRequest(lostId));
                    }
                }
                return sendRaw(flood);
            }
            case Stray::ReadyAgain: return forgeReady(1);
            case Stray::ReadyAgainAndAgain: return forgeReady(kReadyRepeats);
            case Stray::BallOutOfTurn: return forge(1, [] { return packetOf(kSix); });
        }
    }

    static std::string resendRequest(int lostId) {
        return fmt::format(R"({{"lostId":{},"messegeID":4}})", lostId);
    }

    void sendRaw(const std::vector<std::string>& frames) {
        sender().run([&frames] {
            for (const std::string& frame : frames) relayClient().connection.send(frame);
        });
        sender().wait(0.5);
    }

    void forgeReady(int times) {
        forge(times, [] {
            ReadyForGame ready;
            ready.startGame = true;
            return ready;
        });
    }

    /// Each under the sender's next number, all in one frame.
    template <class Make>
    void forge(int times, Make make) {
        sender().run([&] {
            for (int time = 0; time < times; ++time) {
                auto packet = make();
                relayClient().connection.send(relayClient().numbering.number(packet));
            }
        });
        sender().wait(0.2);
    }

    /// One winner, the same scores on both screens, and one prize out of two fees.
    void expectOneWinnerOfOnePot() {
        EXPECT_EQ(resultShownOn(ann), "win");
        EXPECT_EQ(resultShownOn(ben), "lose");
        expectScoresAgree({ann, ben});
        for (HeadlessGame* game : {&ann, &ben}) {
            goHome(*game);
            settle(*game);
        }
        EXPECT_EQ(careerOf(ann).matchesWon + careerOf(ben).matchesWon, 1);
        EXPECT_EQ(gainsOf(ann).coins + gainsOf(ben).coins, kPrize - 2 * kFee);
        EXPECT_EQ(gainsOf(ann).coins, kPrize - kFee);
    }
};

TEST_P(StrayPackets, LeaveOneWinnerOfOnePot) {
    playWithTheStray();
    expectOneWinnerOfOnePot();
}

INSTANTIATE_TEST_SUITE_P(Sweep, StrayPackets, testing::ValuesIn(strayCases()),
                         [](const testing::TestParamInfo<StrayCase>& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

}  // namespace
}  // namespace tallowby
