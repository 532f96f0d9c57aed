#pragma once

#include <span>

#include "engine/geometry.h"

namespace tallowby {

/// What an animator would set by hand; the joints between follow from it (see skeleton.h).
///
/// Lengths are rig units from the point between the feet, x towards the bowler and y downwards.
/// Angles are degrees, clockwise on the screen.
struct Pose {
    Vec2 hips{};
    float lean = 0;
    /// 0 side-on, 1 with the chest turned to the bowler.
    float turn = 0;
    float headTilt = 0;
    /// The middle of the bat's handle.
    Vec2 grip{};
    /// 0 with the blade hanging down, positive in the backlift, negative in the follow-through.
    float batAngle = 0;
    /// How far each elbow sticks out sideways, -1 to 1. At 0 it points at the viewer.
    float frontElbow = 0;
    float backElbow = 0;
    /// The ground under the front ankle; a negative y lifts the foot.
    Vec2 frontFoot{};
    /// The back foot never leaves its mark: it only rolls up onto the toe.
    float backHeel = 0;

    Pose operator+(const Pose& other) const;
    Pose operator-(const Pose& other) const { return *this + other * -1; }
    Pose operator*(float factor) const;
};

struct PoseKey {
    float time = 0;
    Pose pose{};
};

/// A smooth curve through the keys, at rest on the first and the last and held beyond them.
Pose poseAt(std::span<const PoseKey> keys, float time);

}  // namespace tallowby
