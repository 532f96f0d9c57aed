#pragma once

#include "engine/geometry.h"

namespace tallowby {

inline constexpr int kBallTypes = 5;

constexpr bool isBallType(int type) {
    return type >= 1 && type <= kBallTypes;
}

/// The bowled ball's path: two straight lines with one bounce between them, and no gravity.
/// Lengths are world units, speeds are units per physics step.
class BallFlight {
public:
    static constexpr Vec2 kStart{11, -0.5f};
    static constexpr float xSpeed = -0.231f;
    static constexpr float groundY = -3.73f;

    BallFlight(int type, float extraBounce) { SetBallVariable(type, extraBounce); }

    /// Puts the ball at its start. `extraBounce` is 0 for an ordinary ball; a bonus ball's lifts it
    /// over the stumps.
    void SetBallVariable(int type, float extraBounce);
    void UpdatePosition();

    Vec2 position() const { return position_; }
    bool hasBounced() const { return b_isBallHit_; }

private:
    Vec2 position_;
    float ySpeed_ = 0;
    float bounce_ = 0;
    /// It has hit the pitch.
    bool b_isBallHit_ = false;
};

}  // namespace tallowby
