/*
 * Keeps the picture of the catching arm and its trigger body turned to the same angle, and swaps
 * the open hand for a closed one while a catch is being shown. The glove is a circle set one reach
 * above the pivot, so turning the body swings it along an arc.
 */
#include "batting/field/rotate_hand.h"

#include "batting/field/layout.h"
#include "batting/field/sparks.h"
#include "engine/tweens.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

constexpr Vec2 kArtSize{140, 460};
constexpr Vec2 kArtPivot{0.5f, 430.f / 460};
constexpr float kArtReach = 355;
// Scales the art so that its 355 units from foot to glove cover the 5.4 world units at which the
// trigger sits.
constexpr float kZoom = field::kHandReach * WorldSpace::kUnit / kArtReach;
constexpr Vec2 kBaseSize{120, 76};
constexpr Vec2 kBaseHub{0.5f, 36.f / 76};
constexpr const char* kOpen = "field/hand_open";

}  // namespace

RotateHand::RotateHand(const Place& place, float gloveRadius)
    : FieldTrigger(place, field::kHandPivot, Contact::Hand,
                   {.radius = gloveRadius, .offset = {0, field::kHandReach}}),
      arm_(add<Image>({.size = kArtSize * kZoom, .pivot = kArtPivot}, kOpen)) {
    add<Image>({.size = kBaseSize, .pivot = kBaseHub}, "field/hand_base");
    setAngle(field::kHandStartAngle);
}

void RotateHand::setAngle(float degrees) {
    // Keeps the angle within one turn and preserves its sign: 409 becomes 49 and -370 becomes -10.
    angle_ = std::fmod(degrees, 360.f);
    body().setAngle(angle_);
    // The picture turns the opposite way to the body for the same sign, so 49 on the body is -49
    // here.
    arm_.setRotation(-angle_);
}

void RotateHand::showHit(Vec2 ball) {
    sparks::impact(*parent(), ball, theme::kRed);
    arm_.setPicture(Picture::art("field/hand_closed"));
    tweens::shakeScale(arm_, 0.5, 0.06f, 8);
}

void RotateHand::showNormal() {
    arm_.setPicture(Picture::art(kOpen));
}

}  // namespace tallowby
