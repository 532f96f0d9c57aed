#include "support/stray_packets.h"
#include "multiplayer/match/match.h"
#include "support/match_test.h"
#include "support/pairwise.h"

/// Whatever a peer's stream holds, a match has one winner, both devices show the same scores, and
/// the two wallets together lose the two fees and gain the one prize. Ann wins on runs.
namespace tallowby {
namespace {

/// Before the receiver's own ball: its second or its last, or once both results are on screen.
enum class Moment { SecondBall, LastBall, Result };
constexpr std::array kMoments{Moment::SecondBall, Moment::LastBall, Moment::Result};
constexpr std::array<std::string_view, kMoments.size()> kMomentNames{"SecondBall", "LastBall", "Result"};

struct StrayCase {
    Stray stray;
    bool annSends;
    Moment moment;

    friend std::ostream& operator<<(std::ostream& out, const StrayCase& c) {
        return out << nameOf(c.stray) << (c.annSends ? "FromAnn" : "FromBen") << "Before"
                   << kMomentNames[static_cast<std::size_t>(c.moment)];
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

    void slipInTheStray() { slipIn(GetParam().stray, sender(), receiver()); }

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
