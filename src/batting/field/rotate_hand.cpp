#include "batting/field/rotate_hand.h"

#include "batting/field/layout.h"
#include "batting/field/run_colors.h"
#include "batting/field/sparks.h"
#include "engine/tweens.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

constexpr Vec2 kArtSize{140, 460};
constexpr Vec2 kArtPivot{0.5f, 430.f / 460};
constexpr float kArtReach = 355;
constexpr float kZoom = field::kHandReach * WorldSpace::kUnit / kArtReach;
constexpr const char* kOpen = "field/hand_open";

}  // namespace

RotateHand::RotateHand(const Place& place, float gloveRadius)
    : FieldTrigger(place, field::kHandPivot, Contact::Hand,
                   {.radius = gloveRadius, .offset = {0, field::kHandReach}}),
      arm_(add<Image>({.size = kArtSize * kZoom, .pivot = kArtPivot}, kOpen)) {
    add<Image>({.at = {0, 30}, .size = {170, 34}, .layer = -1}, "field/shadow", Fit::Stretch);
    add<Panel>({.at = {0, 20}, .size = {112, 26}}, tileOf(rgb(0x2446b4), 12));
    add<Panel>({.size = {72, 72}}, tileOf(rgb(0x3a66e0), 36))
        .add<Panel>({.size = {28, 28}}, tileOf(theme::kGold, 14));
    setAngle(field::kHandStartAngle);
}

void RotateHand::setAngle(float degrees) {
    angle_ = std::fmod(degrees, 360.f);
    body().setAngle(angle_);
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
