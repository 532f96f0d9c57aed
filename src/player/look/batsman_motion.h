#pragma once

#include "player/look/pose.h"

namespace tallowby {

/// Plays the batsman's idle and swing, and fades from wherever he is into either.
class BatsmanMotion {
public:
    void swing();
    /// Does nothing when he is not swinging.
    void rest();
    /// Speeds up what is left of the swing before contact, so that contact comes in `seconds`.
    void meetBallIn(float seconds);
    void advance(float seconds);

    bool isSwinging() const { return swinging_; }
    Pose pose() const;

private:
    void begin(bool swinging);

    bool swinging_ = false;
    float time_ = 0;
    float speedToContact_ = 1;
    /// How far the pose he was in lay from the start of the current movement; it fades out.
    Pose leftOver_{};
};

}  // namespace tallowby
