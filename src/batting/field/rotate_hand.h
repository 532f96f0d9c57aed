#pragma once

#include "batting/field/field_trigger.h"

namespace tallowby {

class Image;

/// The fielder's catching hand, on an arm that turns about its foot.
class RotateHand : public FieldTrigger {
public:
    RotateHand(const Place& place, float gloveRadius);

    /// Degrees anticlockwise from upright.
    float angle() const { return angle_; }
    void setAngle(float degrees);
    void setCanCatch(bool canCatch) { body().setColliderEnabled(canCatch); }

private:
    void showHit(Vec2 ball) override;
    void showNormal() override;

    Image& arm_;
    float angle_ = 0;
};

}  // namespace tallowby
