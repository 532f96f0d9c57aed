/*
 * Steps BatsmanMotion by hand, without a game, and measures the skeletons that solveSkeleton makes
 * of its poses. One test interrupts swings and rests at many moments and looks for torn limbs or
 * jumps between steps. The other checks that the bat reaches the contact point at the requested
 * time and then carries on at its usual pace.
 */
#include "player/look/batsman_motion.h"

#include <gtest/gtest.h>

#include "player/look/batsman_figure.h"
#include "player/look/batsman_poses.h"

namespace tallowby {
namespace {

// The jump limits below are distances per step, so they hold for this step length alone; a step
// twice as long would roughly double the movement between two poses.
constexpr float kStep = 1 / 240.f;

// A bone runs along the y axis of its own frame, so its far end is at {0, boneLength} there and
// the transform carries that point into the body's frame.
Vec2 tipOf(const Limb& limb, float boneLength) {
    return limb.lower.transform()({0, boneLength});
}

void expectInOnePiece(const Skeleton& body) {
    // Hands are measured in the bat's own frame, whatever its angle: within 0.1 of the handle's
    // axis, but up to 10 either way along it, since two hands cannot share one spot.
    const Affine toBat = body.bat.transform().inverse();
    for (const Limb& arm : {body.frontArm, body.backArm}) {
        const Vec2 hand = toBat(tipOf(arm, Skeleton::kArmBone));
        EXPECT_NEAR(hand.x, 0, 0.1);
        EXPECT_NEAR(hand.y, 0, 10);
    }
    EXPECT_LT((tipOf(body.frontLeg, Skeleton::kLegBone) - body.frontFoot.joint).length(), 0.1);
    EXPECT_LT((tipOf(body.backLeg, Skeleton::kLegBone) - body.backFoot.joint).length(), 0.1);
    // A limb that cannot reach its target is stretched, so a pose may look joined and still be
    // wrong. Less than 12 percent of extra length is accepted.
    for (const Limb& limb : {body.frontArm, body.backArm, body.frontLeg, body.backLeg}) {
        EXPECT_LT(limb.upper.stretch, 1.12) << "a limb is pulled out of shape";
    }
}

TEST(BatsmanMotion, StaysInOnePieceAndNeverJumpsWheneverHeIsInterrupted) {
    // The short times cut a movement off soon after it starts, while 3 s leaves far more room for
    // it to finish before the next begins.
    for (const float held : {0.05f, 0.2f, 0.3f, 0.5f, 1.f, 3.f}) {
        SCOPED_TRACE(held);
        BatsmanMotion motion;
        // Kept across the movements, so the first step after a change from swing to rest is
        // compared with the last pose before it. That is where a jump would show.
        Pose last = motion.pose();
        for (int movement = 0; movement < 4; ++movement) {
            movement % 2 == 0 ? motion.swing() : motion.rest();
            // Stops at the first failure, as 3 s alone is about 720 steps and each would report
            // again.
            for (float time = 0; time < held && !HasFailure(); time += kStep) {
                motion.advance(kStep);
                const Pose now = motion.pose();
                expectInOnePiece(solveSkeleton(now));
                EXPECT_LT((now.grip - last.grip).length(), 8);
                EXPECT_LT(std::abs(now.batAngle - last.batAngle), 20);
                last = now;
            }
        }
    }
}

// Takes the contact point into the bat's frame, where x from 10 to 26 is the face and y from 37 to
// 87 the middle of the blade.
void expectBladeOnTheBall(const Pose& pose) {
    const Vec2 ball = solveSkeleton(pose).bat.transform().inverse()(BatsmanFigure::kContactPoint);
    EXPECT_NEAR(ball.x, 18, 8) << "the ball touches the bat's face";
    EXPECT_NEAR(ball.y, 62, 25) << "in the middle of the blade";
}

TEST(BatsmanMotion, TheBatMeetsTheBallOnTimeEvenWhenTheSwingBeganLate) {
    // The first value is the swing's own time to contact. The others set the arrival by hand, down
    // to 0.04 s after the swing begins.
    for (const float ballArrivesIn : {kSwingContactSeconds, 0.14f, 0.04f}) {
        SCOPED_TRACE(ballArrivesIn);
        BatsmanMotion motion;
        // Lets him stand for a while first, so the swing starts from a pose in the middle of his
        // rest and not from the very first one.
        motion.advance(1.3f);
        motion.swing();
        motion.meetBallIn(ballArrivesIn);
        motion.advance(ballArrivesIn);
        expectBladeOnTheBall(motion.pose());

        motion.advance(0.1f);
        // Only the way to the ball is fitted to its arrival. With 0.04 s to contact, the pose at
        // 0.14 s must be the ordinary swing's pose 0.1 s after its own contact.
        EXPECT_NEAR(motion.pose().batAngle, swingPose(kSwingContactSeconds + 0.1f).batAngle, 0.1)
            << "the follow-through is not hurried";
    }
}

}  // namespace
}  // namespace tallowby
