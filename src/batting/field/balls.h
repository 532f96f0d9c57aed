#pragma once

#include "batting/field/field_trigger.h"
#include "batting/rules/ball_flight.h"

namespace tallowby {

/// How long each ball lives at most, in game time, if nothing ends it first.
namespace ball_life {
constexpr double kBowledSeconds = 4;
constexpr double kStruckSeconds = 2;
}  // namespace ball_life

/// What the two balls share: each reports once, after the step in which it met its trigger.
class Ball : public WorldNode {
public:
    Event<FieldTrigger&> arrived;

protected:
    Ball(const Place& place, Vec2 worldPosition, Smoothing smoothing, const BodyShape& shape,
         double lifeSeconds);

    /// Whether meeting that ends this ball's delivery.
    virtual bool endsAt(Contact contact) const = 0;

    Body& body() const { return body_; }
    /// Null until it has arrived.
    FieldTrigger* collider() const { return isTouch_ ? met_.get() : nullptr; }

private:
    void onPhysicsStepDone() override;
    void noteContact(const Body& other);

    Body& body_;
    Ref<FieldTrigger> met_;
    /// It has reported, and is inert for the rest of its life.
    bool isTouch_ = false;
};

/// The bowled ball.
class BallController : public Ball {
public:
    BallController(const Place& place, const BallFlight& flight);

    /// A paused ball hangs where it is, and still ages.
    void setPaused(bool paused) { paused_ = paused; }
    /// Stands the stumps up again, if this ball has hit them.
    void ResetStump() const;

private:
    void onPhysicsStep() override;
    bool endsAt(Contact contact) const override { return contact <= Contact::Stumps; }

    BallFlight flight_;
    bool paused_ = false;
};

/// The struck ball, which flies under gravity from one push.
class BallhitController : public Ball {
public:
    BallhitController(const Place& place, Vec2 worldPosition, Vec2 force, HitType type, Body& pitch);

private:
    bool endsAt(Contact contact) const override { return contact > Contact::Stumps; }
};

}  // namespace tallowby
