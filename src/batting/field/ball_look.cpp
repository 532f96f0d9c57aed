/*
 * Draws the ball from back to front: shadow, trail, flame if alight, then the leather. Each
 * finished physics step records the ball's position in `path_`, and drawing only reads it. Points
 * are taken relative to the ball, since this node is its child.
 */
#include "batting/field/ball_look.h"

#include "batting/field/layout.h"
#include "engine/draw/painter.h"

namespace tallowby {
namespace {

constexpr float kWidth = 26;
constexpr std::size_t kTrailSteps = 10;
constexpr int kDotsPerStep = 5;
constexpr float kDegreesPerUnit = 130;
constexpr Rect kFire{{-134, -32}, {160, 64}};

constexpr Rect centred(Vec2 size) {
    return {size * -0.5f, size};
}

/// Draws something moved, turned, scaled and faded from the painter's state, and restores that.
template <class Draw>
void drawAt(Painter& painter, Vec2 position, float degrees, float scale, float opacity, Draw draw) {
    const DrawState saved = painter.state();
    DrawState state = saved;
    state.toPixels = saved.toPixels * Affine::from(position, degrees, {scale, scale});
    state.opacity *= opacity;
    painter.setState(state);
    draw();
    painter.setState(saved);
}

}  // namespace

// `path_` starts with one position and is never emptied, so `path_.size() - 1` in drawTrail cannot
// wrap around.
BallLook::BallLook(const Place& place, const WorldNode& ball, Color trail)
    : Node(place), ball_(ball), trail_(trail), path_{ball.worldPosition()} {}

void BallLook::onPhysicsStepDone() {
    path_.push_front(ball_.worldPosition());
    if (path_.size() > kTrailSteps) path_.pop_back();
}

void BallLook::draw(Painter& painter) const {
    drawShadow(painter);
    drawTrail(painter);
    // A heading needs two recorded positions.
    if (alight_ && path_.size() > 1) {
        const Vec2 heading = WorldSpace::toLocal(path_[0] - path_[1]);
        drawAt(painter, {}, toDegrees(std::atan2(heading.y, heading.x)), 1, 1,
               [&] { painter.picture(fire_, kFire, Fit::Contain); });
    }
    // Spin follows the distance along x: 2 world units turn the ball by 260 degrees, and a ball at
    // rest does not turn.
    drawAt(painter, {}, ball_.worldPosition().x * kDegreesPerUnit, 1, 1, [&] {
        painter.picture(leather_, centred({kWidth, kWidth}), Fit::Contain);
    });
}

void BallLook::drawShadow(Painter& painter) const {
    const float height = std::max(0.f, ball_.worldPosition().y - field::kGroundY);
    // At height 4 this is 1 / (1 + 1) = 0.5, so the shadow is drawn at scale 0.75 and half
    // opacity.
    const float nearness = 1 / (1 + height * 0.25f);
    drawAt(painter, {0, height * WorldSpace::kUnit + 4}, 0, mix(0.5f, 1.f, nearness), nearness, [&] {
        painter.picture(shadow_, centred({48, 14}), Fit::Stretch);
    });
}

void BallLook::drawTrail(Painter& painter) const {
    const BoxStyle dot{.top = trail_, .radius = kWidth / 2};
    const int dots = static_cast<int>(path_.size() - 1) * kDotsPerStep;
    // Runs from the oldest dot to the newest, so that newer ones lie on top; dot 0 is left out
    // because the ball covers it.
    for (int i = dots - 1; i > 0; --i) {
        const int step = i / kDotsPerStep;
        // Dot 7 lies 2/5 of the way from path_[1] to path_[2]. With ten positions the last dot is
        // 44, which reads path_[9] at most.
        const Vec2 world =
            mix(path_[step], path_[step + 1], static_cast<float>(i % kDotsPerStep) / kDotsPerStep);
        const float youth = 1 - static_cast<float>(i) / (kTrailSteps * kDotsPerStep);
        drawAt(painter, WorldSpace::toLocal(world - ball_.worldPosition()), 0, 0.85f * youth, 0.4f * youth,
               [&] {
                   painter.box(dot, centred({kWidth, kWidth}));
               });
    }
}

}  // namespace tallowby
