/*
 * Turns the arrival of a ball into a timed reaction. react stores the ball's position and switches
 * animator flags, the listener on those flags calls showHit or showNormal of the derived class,
 * and a delayed job brings back the resting state.
 */
#include "batting/field/field_trigger.h"

namespace tallowby {
namespace {

constexpr double kReactionSeconds = 1;

BodyShape asTrigger(BodyShape shape) {
    shape.trigger = true;
    return shape;
}

std::string_view reactionTo(Contact contact) {
    if (contact == Contact::Stumps) return reaction::kBowled;
    return contact == Contact::Hand ? reaction::kCatch : reaction::kHit;
}

}  // namespace

FieldTrigger::FieldTrigger(const Place& place, Vec2 worldPosition, Contact contact, BodyShape shape)
    : WorldNode(place, worldPosition), contact_(contact), body_(attach<Body>(asTrigger(shape))) {
    // Set before listening starts, as the overrides of a derived class cannot be reached while
    // this base is under construction.
    anim.setBool(reaction::kNormal, true);
    listen(anim.changed, [this](std::string_view parameter, int on) {
        if (on) parameter == reaction::kNormal ? showNormal() : showHit(lastBall_);
    });
}

void FieldTrigger::react(Vec2 ball) {
    lastBall_ = ball;
    // Clearing the flags first lets a second hit within the same second switch the reaction on
    // afresh.
    StopAnimation();
    anim.setBool(reactionTo(contact_), true);
    restoring_.replace(after(kReactionSeconds, [this] { BackToNormal(); }));
}

void FieldTrigger::StopAnimation() {
    anim.setBool(reactionTo(contact_), false);
    anim.setBool(reaction::kNormal, false);
}

void FieldTrigger::BackToNormal() {
    StopAnimation();
    anim.setBool(reaction::kNormal, true);
}

}  // namespace tallowby
