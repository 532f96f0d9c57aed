/*
 * Keeps a node's exact world position and shifts only its drawing between physics steps: stepTo
 * records the last move, and drawOffset scales it by the frame's stepShare.
 */
#include "engine/world.h"

namespace tallowby {

WorldNode::WorldNode(const Place& place, Vec2 worldPosition, Smoothing smoothing)
    : Node(place), smoothing_(smoothing) {
    placeAt(worldPosition);
}

void WorldNode::placeAt(Vec2 world) {
    world_ = world;
    lastStep_ = {};
    setPosition(WorldSpace::toLocal(world));
}

void WorldNode::stepTo(Vec2 world) {
    const Vec2 step = world - world_;
    placeAt(world);
    // Set after placeAt, which clears the last step.
    lastStep_ = step;
    movedUntilStep_ = frameTime().physicsSteps + 1;
}

Vec2 WorldNode::drawOffset() const {
    const FrameTime& time = frameTime();
    if (time.physicsSteps != movedUntilStep_) return {};
    // At a stepShare of 0.25, Ahead draws a quarter step past the position and Behind three
    // quarters of a step short of it.
    return WorldSpace::toLocal(lastStep_) *
           (smoothing_ == Smoothing::Ahead ? time.stepShare : time.stepShare - 1);
}

}  // namespace tallowby
