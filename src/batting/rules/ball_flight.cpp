/*
 * Moves the bowled ball by a fixed amount per physics step and turns its vertical speed around
 * once, at the pitch.
 */
#include "batting/rules/ball_flight.h"

#include <array>

namespace tallowby {
namespace {

struct BallType {
    float ySpeed;
    float bounce;
};

constexpr std::array<BallType, kBallTypes> kTypes{
    {{-0.06f, -0.8f}, {-0.065f, -0.7f}, {-0.082f, -0.42f}, {-0.072f, -0.52f}, {-0.075f, -0.45f}}};

}  // namespace

void BallFlight::SetBallVariable(int type, float extraBounce) {
    const BallType& ball = kTypes.at(type - 1);
    position_ = kStart;
    ySpeed_ = ball.ySpeed;
    // Bounces are negative, so subtracting lifts the ball more: for type 1, an extra 0.15 turns
    // -0.8 into -0.95, and the rebound speed from 0.048 into 0.057.
    bounce_ = ball.bounce - extraBounce;
    b_isBallHit_ = false;
}

void BallFlight::UpdatePosition() {
    // Tested before the move, so the ball dips below the ground for one step; the flag stops a
    // second reversal.
    if (position_.y < groundY && !b_isBallHit_) {
        b_isBallHit_ = true;
        ySpeed_ *= bounce_;
    }
    position_ += {xSpeed, ySpeed_};
}

}  // namespace tallowby
