#include "batting/field/balls.h"

#include <cmath>

#include "batting/field/ball_look.h"
#include "batting/field/field.h"
#include "batting/field/layout.h"
#include "batting/field/run_colors.h"
#include "batting/field/sparks.h"

namespace tallowby {

Ball::Ball(const Place& place, const Field& field, Vec2 worldPosition, Smoothing smoothing,
           const BodyShape& shape, double lifeSeconds)
    : WorldNode(place, worldPosition, smoothing),
      field_(field),
      body_(attach<Body>(shape)),
      stepsLeft_(static_cast<int>(std::lround(lifeSeconds / FrameTime::kPhysicsStep))) {
    listen(body_.triggerEntered, [this](const Body& other) { noteContact(other); });
}

void Ball::onPhysicsStep() {
    // Its life is counted in the field's steps, so that a pause neither ends a ball nor shortens it.
    if (field_.isHeld()) return;
    if (stepsLeft_-- <= 0) return destroy();
    fly();
}

void Ball::noteContact(const Body& other) {
    // Box2D's order among one step's contacts depends on the scene's past, which differs between
    // two devices. So a ball on the border of two zones always takes the better one.
    FieldTrigger* trigger = FieldTrigger::of(other);
    if (isTouch_ || !trigger || !endsAt(trigger->contact())) return;
    if (!met_ || trigger->contact() > met_->contact()) met_ = *trigger;
}

void Ball::onPhysicsStepDone() {
    if (!met_ || isTouch_) return;
    isTouch_ = true;
    body_.setColliderEnabled(false);
    arrived.raise(*met_.get());
}

BallController::BallController(const Place& place, const Field& field, const BallFlight& flight)
    : Ball(place, field, flight.position(), Smoothing::Ahead,
           {.kind = BodyShape::Kind::Steered, .radius = field::kBallRadius, .trigger = true},
           ball_life::kBowledSeconds),
      flight_(flight) {
    add<BallLook>({}, *this, kWhite);
}

void BallController::ResetStump() const {
    if (collider() && collider()->contact() == Contact::Stumps) collider()->BackToNormal();
}

void BallController::fly() {
    const bool wasFalling = !flight_.hasBounced();
    flight_.UpdatePosition();
    if (wasFalling && flight_.hasBounced()) sparks::dust(*parent(), {worldPosition().x, field::kGroundY});
    stepTo(flight_.position());
}

BallhitController::BallhitController(const Place& place, const Field& field, Vec2 worldPosition, Vec2 force,
                                     HitType type, Body& pitch)
    : Ball(place, field, worldPosition, Smoothing::Behind,
           {.kind = BodyShape::Kind::Free, .radius = field::kBallRadius}, ball_life::kStruckSeconds) {
    body().ignoreCollisionsWith(pitch);
    body().addForce(force);
    auto& look = add<BallLook>({}, *this, blend(colorOf(type), kWhite, 0.4f));
    if (type == HitType::Six) look.setAlight();
}

}  // namespace tallowby
