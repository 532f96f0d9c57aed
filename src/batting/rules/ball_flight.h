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

    /// `extraBounce` is 0 for an ordinary ball; a bonus ball's lifts it over the stumps.
    BallFlight(int type, float extraBounce);

    void UpdatePosition();

    Vec2 position() const { return position_; }
    bool hasBounced() const { return bounced_; }

private:
    Vec2 position_ = kStart;
    float ySpeed_;
    float bounce_;
    bool bounced_ = false;
};

}  // namespace tallowby
