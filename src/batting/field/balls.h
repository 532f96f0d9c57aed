#pragma once

#include "batting/field/field_trigger.h"
#include "batting/rules/ball_flight.h"

namespace tallowby {

class Field;

/// How long each ball lives at most, in the field's own time, if nothing ends it first.
namespace ball_life {
constexpr double kBowledSeconds = 4;
constexpr double kStruckSeconds = 2;
}  // namespace ball_life

/// What the two balls share: each reports once, after the step in which it met its trigger. A ball
/// moves and ages only on the steps that its field runs.
class Ball : public WorldNode {
public:
    Event<FieldTrigger&> arrived;

protected:
    Ball(const Place& place, const Field& field, Vec2 worldPosition, Smoothing smoothing,
         const BodyShape& shape, double lifeSeconds);

    /// Whether meeting that ends this ball's delivery.
    virtual bool endsAt(Contact contact) const = 0;

    Body& body() const { return body_; }
    /// Null until it has arrived.
    FieldTrigger* collider() const { return isTouch_ ? met_.get() : nullptr; }

    /// One step of its own flight, for a ball that is not carried by the world.
    virtual void fly() {}

private:
    void onPhysicsStep() override;
    void onPhysicsStepDone() override;
    void noteContact(const Body& other);

    const Field& field_;
    Body& body_;
    int stepsLeft_;
    Ref<FieldTrigger> met_;
    /// It has reported, and is inert for the rest of its life.
    bool isTouch_ = false;
};

/// The bowled ball.
class BallController : public Ball {
public:
    BallController(const Place& place, const Field& field, const BallFlight& flight);

    /// Stands the stumps up again, if this ball has hit them.
    void ResetStump() const;

private:
    void fly() override;
    bool endsAt(Contact contact) const override { return contact <= Contact::Stumps; }

    BallFlight flight_;
};

/// The struck ball, which flies under gravity from one push.
class BallhitController : public Ball {
public:
    BallhitController(const Place& place, const Field& field, Vec2 worldPosition, Vec2 force, HitType type,
                      Body& pitch);

private:
    bool endsAt(Contact contact) const override { return contact > Contact::Stumps; }
};

}  // namespace tallowby
