/*
 * Bats deliveries on one device and checks that others reach the same outcome from the packet
 * alone. Each delivery is batted, its record is written to wire text and read back, and the result
 * is replayed by two watchers and worked out by a third device without a pitch. The summaries
 * gather in a set, so that a test can also prove its sweep reached the outcomes it is meant to
 * cover.
 */
#include <set>

#include "batting/play/replayed_outcome.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "support/test_pitch.h"

namespace tallowby {
namespace {

constexpr float kMatchBounces[] = {0, 0.2f};

/// No runs travel between the devices, so each replay has to book what its batter booked, and so has
/// the ball as it is played out unseen when its packet arrives.
class ReplayAgreementTest : public GameTest {
protected:
    // Screen shapes and frame times differ on purpose, since neither may change what is booked.
    ReplayAgreementTest()
        : batter_(device({1024, 768}), {1 / 60.0}),
          watchers_{{device({1680, 720}), {1 / 30.0}}, {device({1280, 720}), {1 / 144.0, 0.3, 0.011}}},
          unseen_(device({800, 600})) {}

    void expectAgreement(Delivery delivery) {
        SCOPED_TRACE(testing::Message()
                     << "type " << delivery.type << ", bounce " << delivery.bonusBounce << ", tap "
                     << delivery.tapAt << ", force " << delivery.forceY << ", hand " << *delivery.handSweep);
        delivery.handStep = HandSwing::kMatchStep;
        const std::vector<Outcome> batted = batter_.play(delivery);
        ASSERT_EQ(batted.size(), 1u);
        seen.insert(summaryOf(batted.front()));

        // The record goes through its text because floats are rounded there; a replay of the
        // unrounded record would hide a difference that this makes.
        const std::string wireText = packetOf(batter_.lastRecord()).wireText();
        const BallRecord received = recordOf(readPacket<GameData>(JsonReader::parse(wireText)));
        ASSERT_TRUE(canReplay(received));
        for (TestPitch& watcher : watchers_) {
            const std::vector<Outcome> replayed = watcher.replay(received);
            ASSERT_EQ(replayed.size(), 1u);
            EXPECT_EQ(summaryOf(replayed.front()), summaryOf(batted.front()));
        }
        const std::optional<Outcome> known = unseen_.run([&] { return replayedOutcome(received, {}); });
        ASSERT_TRUE(known);
        EXPECT_EQ(summaryOf(*known), summaryOf(batted.front()));
        // The summary leaves the score out, so it is compared on its own.
        EXPECT_EQ(known->score, batted.front().score);
    }

    std::set<std::string> seen;

private:
    HeadlessGame& device(Vec2 pixels) {
        return launch({.pixels = pixels, .offline = true, .firstScene = TestPitch::buildScene});
    }

    static std::string summaryOf(const Outcome& outcome) {
        if (outcome.wickets == 0) return outcome.typeBall;
        // Both are wickets, but a catch depends on the hand and must not pass for a bowled ball.
        return outcome.CaughtOut == Dismissal::Caught ? "caught" : "bowled";
    }

    TestPitch batter_;
    std::vector<TestPitch> watchers_;
    HeadlessGame& unseen_;
};

TEST_F(ReplayAgreementTest, ForEveryShotAndPositionOfTheHand) {
    for (int type = 1; type <= kBallTypes; ++type) {
        for (const float bounce : kMatchBounces) {
            for (const auto& [hitType, force] : TestPitch::allForces()) {
                for (const float sweep : {-12.f, -4.f, 4.f, 12.f})
                    expectAgreement({type, bounce, -2, force, sweep});
                // A tap at the very end of the last window strikes on the spot, behind the line.
                expectAgreement({type, bounce, -4.4f, force, 0});
            }
        }
    }
    // Agreement alone would also hold if every shot had missed, so the sweep must have produced
    // these as well.
    EXPECT_THAT(seen, testing::IsSupersetOf({"1", "2", "3", "4", "6", "caught"}));
}

TEST_F(ReplayAgreementTest, ForATapOnEveryStepAndForNone) {
    for (int type = 1; type <= kBallTypes; ++type) {
        for (const float bounce : kMatchBounces) {
            expectAgreement({type, bounce, Delivery::kLeave, 0, 0});
            // A second flight of the same type and bounce supplies the tap positions, one for each
            // step from the start until x reaches -9.
            for (BallFlight ball(type, bounce); ball.position().x > -9; ball.UpdatePosition())
                expectAgreement({type, bounce, ball.position().x, 160, 0});
        }
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"0", "2", "bowled"}));
}

}  // namespace
}  // namespace tallowby
