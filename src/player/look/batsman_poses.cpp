/*
 * Holds the key poses of the idle loop and of the swing, and samples them with poseAt. Both tables
 * start in the stance; idle time wraps round, while the swing stays on its last pose.
 */
#include "player/look/batsman_poses.h"

namespace tallowby {
namespace {

// clang-format off
//                          hips      lean  turn head  grip       bat   elbows        front foot heel
constexpr Pose kStance    {{-11, -96},  13, 0,     1, { 10, -102},   17,  0.6f,  0.6f, {26,   0},  0};
constexpr Pose kTapLift   {{-11, -97},  12, 0,     0, {  8, -107},   31,  0.6f,  0.6f, {26,   0},  0};
constexpr Pose kBreathIn  {{-10, -99},   9, 0,    -3, {  9, -106},   21,  0.55f, 0.5f, {26,   0},  0};
constexpr Pose kCrouch    {{-12, -94},  15, 0,     3, { 10, -103},   19,  0.65f, 0.6f, {26,   0},  0};

constexpr Pose kBacklift  {{-12, -99},   5, 0.1f,  3, {-34, -120},  118, -0.3f,  0.7f, {33, -10},  0};
constexpr Pose kStride    {{ -4, -95},   6, 0.1f,  5, {-38, -132},  152, -0.5f,  0.6f, {46,  -5},  4};
// From here on the front foot keeps the same spot, {50, 0}, so he hits and finishes on a planted
// foot.
constexpr Pose kDownswing {{  3, -90},  12, 0.1f,  8, {  8, -106},   82,  0.2f,  0.6f, {50,   0}, 12};
constexpr Pose kContact   {{  6, -89},  13, 0.15f,10, { 41, -109},  -22,  1,     0.6f, {50,   0}, 22};
constexpr Pose kExtension {{ 10, -91},   7, 0.6f,  2, { 74, -140},  -95,  0.4f,  0.6f, {50,   0}, 32};
constexpr Pose kHighHands {{ 11, -94},  -4, 0.9f, -9, { 68, -175}, -165, -0.6f,  0.7f, {50,   0}, 42};
// Angles blend as plain numbers, so the bat's runs on past -180. Written as 162, the same
// direction would spin the bat 327 degrees backwards from -165, instead of 33 onwards.
constexpr Pose kFinish    {{ 10, -95},  -8, 1,   -14, { 60, -183}, -198, -0.7f,  0.8f, {50,   0}, 45};
constexpr Pose kAdmire    {{ 10, -94},  -6, 1,   -11, { 63, -178}, -188, -0.7f,  0.8f, {50,   0}, 42};
// clang-format on

constexpr float kIdleSeconds = 2.4f;

// The first and last keys are the same pose, and the curve rests on both, so the loop closes
// without a jump.
constexpr PoseKey kIdle[] = {
    {0, kStance},     {0.22f, kTapLift},  {0.38f, kStance}, {0.6f, kTapLift},
    {0.76f, kStance}, {1.45f, kBreathIn}, {2.05f, kCrouch}, {kIdleSeconds, kStance},
};

// Times must rise from key to key, because poseAt stops at the first one that is not earlier than
// the time asked for. The contact time, 0.28, therefore has to stay between 0.235 and 0.345.
constexpr PoseKey kSwing[] = {
    {0, kStance},
    {0.1f, kBacklift},
    {0.17f, kStride},
    {0.235f, kDownswing},
    {kSwingContactSeconds, kContact},
    {0.345f, kExtension},
    {0.42f, kHighHands},
    {0.52f, kFinish},
    {0.85f, kAdmire},
};

}  // namespace

Pose idlePose(float seconds) {
    // 5 seconds, for example, is 0.2 into the third round.
    return poseAt(kIdle, std::fmod(seconds, kIdleSeconds));
}

Pose swingPose(float seconds) {
    return poseAt(kSwing, seconds);
}

}  // namespace tallowby
