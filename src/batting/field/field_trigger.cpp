#include "batting/field/field_trigger.h"

namespace tallowby {
namespace {

constexpr double kReactionSeconds = 1;

BodyShape asTrigger(BodyShape shape) {
    shape.trigger = true;
    return shape;
}

}  // namespace

FieldTrigger::FieldTrigger(const Place& place, Vec2 worldPosition, Contact contact, BodyShape shape)
    : WorldNode(place, worldPosition), contact_(contact), body_(attach<Body>(asTrigger(shape))) {}

void FieldTrigger::react(Vec2 ball) {
    showHit(ball);
    restoring_.replace(after(kReactionSeconds, [this] { BackToNormal(); }));
}

}  // namespace tallowby
