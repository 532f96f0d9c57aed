/*
 * Sends balls through a bare test pitch, without menus, and checks how each one ends. The sweeps
 * combine ball types, bounces, shot forces and hand positions, and only() makes sure that a ball
 * gives exactly one outcome. Shots are swept in a fixed order, so the results of different frame
 * rates and window shapes can be compared item by item. The last tests check the hitting windows
 * themselves, both as packaged and after their lists are damaged.
 */
#include <set>

#include "batting/play/hit_area_manager.h"
#include "support/test_pitch.h"

namespace tallowby {
namespace {

using testing::AnyOfArray;

/// An ordinary ball, a bonus ball of practice, and one of the other modes.
constexpr float kBounces[] = {0, 0.15f, 0.2f};
/// Frames of fifteen steps, the fourth of which finds the ball inside the windows.
const std::vector<double> kLongFrames{0.3};
// The third value of a struck ball. A ball given without it and without a force is left alone.
constexpr float kInsideTheWindows = -1;

// Any type other than Six and Three falls through to "1" and "2", so this suits only types that
// stand for a struck ball.
std::vector<std::string> tokensOf(HitType type) {
    if (type == HitType::Six) return {"4", "6"};
    return type == HitType::Three ? std::vector<std::string>{"3"} : std::vector<std::string>{"1", "2"};
}

class FieldTest : public GameTest {
protected:
    // Each call launches a game that opens directly on the test pitch, so one test can try several
    // window shapes.
    HeadlessGame& ground(Vec2 pixels = Canvas::kReference) {
        return launch({.pixels = pixels, .offline = true, .firstScene = TestPitch::buildScene});
    }

    // A wrong count fails the test without stopping it. With no outcome at all a default one is
    // returned, which keeps a sweep going and avoids front() on an empty list.
    static Outcome only(const std::vector<Outcome>& outcomes) {
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.empty() ? Outcome{} : outcomes.front();
    }

    /// Every shot there is, with the hand out of the way.
    static std::vector<std::string> sweepShots(TestPitch pitch) {
        // The order is type, then bounce, then force, so the same index means the same shot in
        // every sweep.
        std::vector<std::string> tokens;
        for (int type = 1; type <= kBallTypes; ++type) {
            for (const float bounce : kBounces) {
                for (const auto& [hitType, force] : TestPitch::allForces()) {
                    tokens.push_back(only(pitch.play({type, bounce, kInsideTheWindows, force})).typeBall);
                    EXPECT_THAT(tokens.back(), AnyOfArray(tokensOf(hitType)))
                        << type << " " << bounce << " " << force;
                }
            }
        }
        return tokens;
    }
};

TEST_F(FieldTest, AnOrdinaryBallLeftAloneBowlsAndABonusBallClearsTheStumps) {
    TestPitch pitch(ground(), {1 / 60.0});
    for (int type = 1; type <= kBallTypes; ++type) {
        for (const float bounce : kBounces) {
            const Outcome outcome = only(pitch.play({type, bounce}));
            // A bounce of 0 must give "W" and Bowled, while 0.15 and 0.2 must give "0" and NotOut.
            EXPECT_EQ(outcome.typeBall, bounce > 0 ? "0" : "W") << type << " " << bounce;
            EXPECT_EQ(outcome.CaughtOut, bounce > 0 ? Dismissal::NotOut : Dismissal::Bowled);
        }
    }
}

TEST_F(FieldTest, EachWindowScoresItsOwnRunsAtAnyFrameRateAndWindowShape) {
    const auto reference = sweepShots({ground(), {1 / 60.0}});
    // The set drops repeats and sorts, so this fails if a score is missing as well as if a strange
    // one turns up.
    EXPECT_THAT(std::set(reference.begin(), reference.end()), testing::ElementsAre("1", "2", "3", "4", "6"));

    // Comparing whole lists finds a single shot that changed, even where the totals would agree.
    // The shapes are 4:3 and 7:3, and the last sweep uses frames of 0.3 seconds.
    EXPECT_EQ(sweepShots({ground({1024, 768}), {1 / 30.0}}), reference);
    EXPECT_EQ(sweepShots({ground({1680, 720}), {1 / 144.0}}), reference);
    EXPECT_EQ(sweepShots({ground(), kLongFrames}), reference);
}

TEST_F(FieldTest, TheHandTakesAboutOneStruckBallInTenAndEveryBallEndsOnce) {
    TestPitch pitch(ground(), kLongFrames);
    int struck = 0;
    int caught = 0;
    for (int type = 1; type <= kBallTypes; ++type) {
        for (const float bounce : {0.f, 0.2f}) {
            for (const auto& [hitType, force] : TestPitch::allForces()) {
                // Tries the hand at every third position from 0 up to its maximum, for each type,
                // bounce and force, so the share of catches is the same on every run.
                for (float sweep = 0; sweep <= HandSwing::maxValue; sweep += 3) {
                    const Outcome outcome = only(pitch.play({type, bounce, kInsideTheWindows, force, sweep}));
                    ++struck;
                    if (outcome.CaughtOut == Dismissal::Caught) {
                        ++caught;
                    } else {
                        // A ball that escapes the hand must still score what its window gives.
                        EXPECT_THAT(outcome.typeBall, AnyOfArray(tokensOf(hitType)));
                    }
                }
            }
        }
    }
    // The cast avoids integer division, which would give 0. The share may lie between 0.075 and
    // 0.125, so of 1000 struck balls 75 to 125 may be caught.
    EXPECT_NEAR(static_cast<double>(caught) / struck, 0.1, 0.025);
}

TEST_F(FieldTest, EveryRecordThatPassesForReplayableIsBooked) {
    TestPitch pitch(ground(), kLongFrames);
    for (int type = 1; type <= kBallTypes; ++type) {
        // One tap position is absurdly large on purpose: canReplay() accepts it, so the replay has
        // to cope with it too.
        for (const float tap : {1e30f, -4.5f, -6.1f}) {
            for (const auto& [x, y] : {std::pair{700, -200}, {700, 1000}, {1500, -200}, {1500, 1000}}) {
                // Half of the records claim a catch, those with an upward force of 1000, whether
                // or not the ball comes near the hand. The replay must book one outcome even so.
                const BallRecord record{.ballNumber = type,
                                        .isBallBouns = type % 2 == 1,
                                        .ballPosX = tap,
                                        .ballHit = true,
                                        .ballHitForceX = x,
                                        .ballHitForceY = y,
                                        .playerCatch = y > 0,
                                        .handRotationZ = {-360}};
                // Checked first, because the promise of one outcome holds only for records that
                // pass.
                ASSERT_TRUE(canReplay(record));
                EXPECT_EQ(pitch.replay(record).size(), 1u) << type << " " << tap << " " << x << " " << y;
            }
        }
    }
    // Refused are a ball number beyond the types, a struck ball with no force along x, and a hand
    // rotation that is not a number.
    EXPECT_FALSE(canReplay({.ballNumber = 6}));
    EXPECT_FALSE(canReplay({.ballPosX = -2, .ballHit = true, .ballHitForceX = 0}));
    EXPECT_FALSE(canReplay({.handRotationZ = {NAN}}));
}

TEST_F(FieldTest, ThePackagedWindowsTightenWithTheLevelAndCanAllBeHit) {
    ground().run([] {
        auto& areas = HitAreaManager::instance();
        // Level 1 reads entry 1 and entries count from 0, so the size is one level beyond the last
        // entry. That level must have usable windows as well.
        const int pastTheList = static_cast<int>(areas.hittingAreas().size());
        for (int type = 1; type <= kBallTypes; ++type) {
            // Starts wider than any window, so the first level always passes the comparison.
            float lastSpan = 100;
            for (int level = 1; level <= pastTheList; ++level) {
                const HittingWindows windows =
                    SetUpperAndLowerBound(type, areas.limitsFor(level, type), {10, 10, "Standard"});
                int stepsInSix = 0;
                // Flies the ball step by step and adds 1 for each step inside the Six window.
                // Fewer than two steps would leave hardly a moment to tap in.
                for (BallFlight ball(type, 0); ball.position().x > -5; ball.UpdatePosition())
                    stepsInSix += windows.six.holds(ball.position().x);
                EXPECT_GE(stepsInSix, 2) << level;
                EXPECT_GE(windows.two.minX, BattingEngine::kStrikeLine) << level;
                // Measures from the near edge of Three to the far edge of Six. Each level must be
                // strictly narrower than the one before, so equal spans fail.
                const float span = windows.six.maxX - windows.three.minX;
                EXPECT_LT(span, lastSpan) << level;
                lastSpan = span;
            }
        }
    });
}

TEST_F(FieldTest, UnusableAreasFallBackToThePackagedOnes) {
    ground().run([] {
        auto& areas = HitAreaManager::instance();
        // Read before the list is changed, to have the packaged value to compare with.
        const float packaged = areas.limitsFor(1, 5).startXmax;
        // A complete list is used as it stands: type 5 takes the fifth value, 3.
        areas.hittingAreas()[1].startXmax = {3, 3, 3, 3, 3};
        EXPECT_EQ(areas.limitsFor(1, 5).startXmax, 3);
        // Now startXmin has no fifth value. The whole entry is given up, so startXmax also returns
        // to the packaged value although its own list still holds 3.
        areas.hittingAreas()[1].startXmin.pop_back();
        EXPECT_EQ(areas.limitsFor(1, 5).startXmax, packaged);
        areas.hittingAreas().clear();
        EXPECT_EQ(areas.limitsFor(1, 5).startXmax, packaged);
    });
}

}  // namespace
}  // namespace tallowby
