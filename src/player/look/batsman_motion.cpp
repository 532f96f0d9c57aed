#include "player/look/batsman_motion.h"

#include "engine/easing.h"
#include "player/look/batsman_poses.h"

namespace tallowby {
namespace {

constexpr float kIntoSwingSeconds = 0.12f;
constexpr float kIntoRestSeconds = 0.5f;
constexpr float kQuickestContactSeconds = 0.02f;
/// Coming down from the finish the hands travel round the chest, not through it: forwards by this
/// share of their drop.
constexpr float kLoweringArc = 0.3f;

}  // namespace

void BatsmanMotion::swing() {
    begin(true);
}

void BatsmanMotion::rest() {
    if (swinging_) begin(false);
}

void BatsmanMotion::begin(bool swinging) {
    leftOver_ = pose() - (swinging ? swingPose(0) : idlePose(0));
    swinging_ = swinging;
    time_ = 0;
    speedToContact_ = 1;
}

void BatsmanMotion::meetBallIn(float seconds) {
    if (!swinging_) return;
    speedToContact_ =
        std::max(1.f, (kSwingContactSeconds - time_) / std::max(seconds, kQuickestContactSeconds));
}

void BatsmanMotion::advance(float seconds) {
    const float hurried = std::clamp((kSwingContactSeconds - time_) / speedToContact_, 0.f, seconds);
    time_ += hurried * speedToContact_ + (seconds - hurried);
}

Pose BatsmanMotion::pose() const {
    const float fadeSeconds = swinging_ ? kIntoSwingSeconds : kIntoRestSeconds;
    const float faded = eased(Ease::InOutSine, std::min(1.f, time_ / fadeSeconds));
    if (swinging_) return swingPose(time_) + leftOver_ * (1 - faded);

    Pose pose = idlePose(std::max(0.f, time_ - kIntoRestSeconds)) + leftOver_ * (1 - faded);
    const float arc = std::sin(kPi * faded);
    pose.grip.x -= leftOver_.grip.y * kLoweringArc * arc;
    // The front foot steps back rather than slides.
    pose.frontFoot.y -= std::abs(leftOver_.frontFoot.x) * kLoweringArc * arc;
    return pose;
}

}  // namespace tallowby
