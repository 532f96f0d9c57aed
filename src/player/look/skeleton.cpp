#include "player/look/skeleton.h"

namespace tallowby {
namespace {

// From the hips.
constexpr Vec2 kNeck{1, -68};
constexpr float kShoulderY = -54;
constexpr Vec2 kFrontHip{10, 2};
constexpr Vec2 kBackHip{-10, 2};

// As the chest turns to the bowler the shoulders close up.
constexpr float kShoulderSideOn = 21;
constexpr float kFrontShoulderTurned = 14;
constexpr float kBackShoulderTurned = 0;

constexpr float kPelvisShareOfLean = 0.4f;
constexpr float kHandFromGrip = 7.5f;
constexpr float kKneeBend = 0.75f;
constexpr float kAnkleHeight = 13;
constexpr Vec2 kBackToe{-16, 0};
constexpr Vec2 kAnkleFromToe{-24, -kAnkleHeight};
constexpr float kToeUpDegreesPerLift = 1.5f;

Bone boneBetween(Vec2 from, Vec2 to, float length) {
    const Vec2 along = to - from;
    return {from, toDegrees(std::atan2(-along.x, along.y)), along.length() / length};
}

/// Two equal bones from root to tip. A bend of 1 or -1 gives the two flat solutions; between them
/// the joint swings through the viewer's direction, so an elbow changes sides without a jump.
Limb reach(Vec2 root, Vec2 tip, float boneLength, float bend) {
    const Vec2 half = (tip - root) * 0.5f;
    const float halfSpan = std::max(half.length(), 0.01f);
    const float slack = std::sqrt(std::max(0.f, boneLength * boneLength - halfSpan * halfSpan));
    const Vec2 sideways = Vec2{half.y, -half.x} / halfSpan;
    const Vec2 joint = root + half + sideways * (slack * bend);
    return {boneBetween(root, joint, boneLength), boneBetween(joint, tip, boneLength)};
}

void placeLegs(Skeleton& skeleton, const Pose& pose) {
    // The curve between two keys may dip a little below them, but a foot stays out of the ground.
    const float lift = std::max(0.f, -pose.frontFoot.y);
    const float heel = std::max(0.f, pose.backHeel);
    skeleton.frontFoot = {{pose.frontFoot.x, -kAnkleHeight - lift}, -lift * kToeUpDegreesPerLift};
    skeleton.backFoot = {Bone{kBackToe, heel}.transform()(kAnkleFromToe), heel};

    const Affine pelvis = Bone{pose.hips, pose.lean * kPelvisShareOfLean}.transform();
    skeleton.frontLeg = reach(pelvis(kFrontHip), skeleton.frontFoot.joint, Skeleton::kLegBone, kKneeBend);
    skeleton.backLeg = reach(pelvis(kBackHip), skeleton.backFoot.joint, Skeleton::kLegBone, kKneeBend);
}

void placeArms(Skeleton& skeleton, const Pose& pose) {
    const Affine torso = skeleton.torso.transform();
    const Affine bat = skeleton.bat.transform();
    const Vec2 front = torso({mix(kShoulderSideOn, kFrontShoulderTurned, pose.turn), kShoulderY});
    const Vec2 back = torso({mix(-kShoulderSideOn, kBackShoulderTurned, pose.turn), kShoulderY});
    skeleton.frontArm = reach(front, bat({0, -kHandFromGrip}), Skeleton::kArmBone, pose.frontElbow);
    skeleton.backArm = reach(back, bat({0, kHandFromGrip}), Skeleton::kArmBone, -pose.backElbow);
}

}  // namespace

Skeleton solveSkeleton(const Pose& pose) {
    Skeleton skeleton{.torso = {pose.hips, pose.lean}, .bat = {pose.grip, pose.batAngle}};
    skeleton.head = {skeleton.torso.transform()(kNeck), pose.headTilt};
    placeLegs(skeleton, pose);
    placeArms(skeleton, pose);
    return skeleton;
}

}  // namespace tallowby
