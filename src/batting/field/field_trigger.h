#pragma once

#include "batting/rules/outcome.h"
#include "engine/physics.h"

namespace tallowby {

/// Something on the field that ends a delivery when the right ball meets it.
class FieldTrigger : public WorldNode {
public:
    FieldTrigger(const Place& place, Vec2 worldPosition, Contact contact, BodyShape shape);

    /// The trigger that a body belongs to, if any.
    static FieldTrigger* of(const Body& body) { return dynamic_cast<FieldTrigger*>(&body.node()); }

    Contact contact() const { return contact_; }
    /// Plays its reaction to a ball at that world point, and is back to normal a second later.
    void react(Vec2 ball);

protected:
    virtual void showHit(Vec2 /*ball*/) {}
    virtual void BackToNormal() {}

    Body& body() const { return body_; }

private:
    Contact contact_;
    Body& body_;
    JobHandle restoring_;
};

}  // namespace tallowby
