#pragma once

#include "player/look/pose.h"

namespace tallowby {

/// How long after the start of the swing the bat meets the ball: the ball's fourteen steps from
/// the swing line to the strike line.
inline constexpr float kSwingContactSeconds = 0.28f;

/// At the crease, breathing and tapping the bat. Loops.
Pose idlePose(float seconds);

/// A lofted drive, from the stance to a held finish.
Pose swingPose(float seconds);

}  // namespace tallowby
