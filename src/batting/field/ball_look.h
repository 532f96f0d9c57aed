#pragma once

#include <deque>

#include "engine/color.h"
#include "engine/draw/picture.h"
#include "engine/world.h"

namespace tallowby {

/// Draws the ball that it is a child of, with its spin, its trail and its shadow on the pitch.
class BallLook : public Node {
public:
    BallLook(const Place& place, const WorldNode& ball, Color trail);

    /// Marks a six.
    void setAlight() { alight_ = true; }

    void draw(Painter& painter) const override;

private:
    void onPhysicsStepDone() override;
    void drawShadow(Painter& painter) const;
    void drawTrail(Painter& painter) const;

    const WorldNode& ball_;
    Color trail_;
    bool alight_ = false;
    /// Where the ball was on the last few steps, newest first.
    std::deque<Vec2> path_;
    Picture leather_ = Picture::art("field/ball");
    Picture fire_ = Picture::art("field/ball_fire");
    Picture shadow_ = Picture::art("field/shadow");
};

}  // namespace tallowby
