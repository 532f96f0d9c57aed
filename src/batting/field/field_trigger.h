#pragma once

#include "batting/rules/outcome.h"
#include "engine/animator.h"
#include "engine/physics.h"

namespace tallowby {

/// The animator parameters of what a ball can meet: each rests on kNormal and has one reaction.
namespace reaction {
inline constexpr std::string_view kNormal = "normal";
inline constexpr std::string_view kBowled = "bowled";
inline constexpr std::string_view kHit = "hit";
inline constexpr std::string_view kCatch = "catch";
}  // namespace reaction

/// Something on the field that ends a delivery when the right ball meets it.
class FieldTrigger : public WorldNode {
public:
    FieldTrigger(const Place& place, Vec2 worldPosition, Contact contact, BodyShape shape);

    /// The trigger that a body belongs to, if any.
    static FieldTrigger* of(const Body& body) { return dynamic_cast<FieldTrigger*>(&body.node()); }

    Contact contact() const { return contact_; }
    /// Plays its reaction to a ball at that world point, and is back to normal a second later.
    void react(Vec2 ball);
    void StopAnimation();
    void BackToNormal();

    Animator anim;

protected:
    virtual void showHit(Vec2 /*ball*/) {}
    virtual void showNormal() {}

    Body& body() const { return body_; }

private:
    Contact contact_;
    Body& body_;
    Vec2 lastBall_;
    JobHandle restoring_;
};

}  // namespace tallowby
