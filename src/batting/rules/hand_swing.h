#pragma once

namespace tallowby {

/// The fielder's sweep: to and fro through thirty degrees, clockwise from where the hand starts.
class HandSwing {
public:
    static constexpr float RotationSpeed = 0.15f;
    static constexpr float minValue = 0;
    static constexpr float maxValue = 30;

    /// One tick. Gives the degrees to add to the hand's angle.
    float advance() {
        const float turn = RotationSpeed * direction_;
        value_ += turn;
        if (value_ < minValue || value_ > maxValue) direction_ = -direction_;
        return -turn;
    }

private:
    float value_ = 0;
    float direction_ = -1;
};

}  // namespace tallowby
