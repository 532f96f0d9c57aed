#pragma once

namespace tallowby {

/// The fielder's sweep: to and fro through thirty degrees, clockwise from where the hand starts.
/// It moves on the physics step, so that where it stands when a ball arrives does not depend on
/// the frame rate.
class HandSwing {
public:
    /// Degrees a step in a match, which both devices must agree on.
    static constexpr float kMatchStep = 0.15f;
    /// Degrees a step in Challenge and practice: 9 a second.
    static constexpr float kSoloStep = 0.18f;
    static constexpr float minValue = 0;
    static constexpr float maxValue = 30;

    explicit HandSwing(float RotationSpeed) : RotationSpeed_(RotationSpeed) {}

    /// One step. Gives the degrees to add to the hand's angle.
    float advance() {
        const float turn = RotationSpeed_ * direction_;
        value_ += turn;
        if (value_ < minValue || value_ > maxValue) direction_ = -direction_;
        return -turn;
    }

private:
    float RotationSpeed_;
    float value_ = 0;
    float direction_ = -1;
};

}  // namespace tallowby
