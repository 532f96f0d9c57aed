/*
 * Builds a button from a face panel with an optional icon and a label, and turns pointer events
 * into clicks. Only the face shrinks under the finger. A press is remembered until the release,
 * and counts as a click only if the button was interactable at both moments.
 */
#include "ui/button.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kIconShare = 0.62f;
constexpr float kLabelShare = 0.42f;
constexpr float kPadding = 14;
constexpr float kIconDrop = 2.5f;
constexpr Color kIconShadow = theme::kInk.withAlpha(0.6f);

// Raises the content by half the lip, to centre it on the part of the box above: a lip of 8 gives
// 4.
float liftOf(const ButtonLook& look) {
    return look.box ? look.box->lip / 2 : 0;
}

Text& addContent(Node& face, Vec2 size, const ButtonLook& look) {
    const float side = look.icon.empty() ? 0 : std::min(size.x, size.y) * kIconShare;
    const float lift = liftOf(look);
    if (!look.icon.empty()) {
        // Measured from the middle: a width of 200 and a side of 50 give -61, so the icon starts
        // 14 units inside the left edge.
        const float x = look.label.empty() ? 0 : (side - size.x) / 2 + kPadding;
        face.add<Image>({.at = {x, kIconDrop - lift}, .size = {side, side}}, look.icon).setTint(kIconShadow);
        face.add<Image>({.at = {x, -lift}, .size = {side, side}}, look.icon);
    }
    // The floor of 1 serves buttons that are only stretched and have no height of their own.
    const float labelSize = look.labelSize > 0 ? look.labelSize : std::max(1.f, size.y * kLabelShare);
    return face.add<Text>(
        {.at = {side / 2, -lift}, .size = {-side - 2 * kPadding, -2 * lift}, .stretch = stretch::kBoth},
        look.label, theme::kHeading.sized(labelSize));
}

}  // namespace

Button::Button(const Place& place, const ButtonLook& look)
    : Node(place),
      face_(add<Panel>(wholeParent(), look.box.value_or(BoxStyle{}))),
      label_(addContent(face_, place.size, look)),
      greysWhenDisabled_(look.greysWhenDisabled) {
    setBlocksPointer(true);
    if (!look.box) face_.setFill(0);
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    face_.setGreyed(!interactable && greysWhenDisabled_);
}

void Button::onPress(Vec2) {
    pressed_ = interactable_;
    if (!pressed_) return;
    face_.stopTween(tweens::kScale);
    face_.setScale(kPressedScale);
}

void Button::onRelease(bool wasClicked) {
    if (!std::exchange(pressed_, false)) return;
    tweens::scale(face_, 1, {.seconds = 0.2, .ease = Ease::OutBack, .unscaled = true});
    // Comes last, since a handler may destroy the button.
    if (wasClicked && interactable_) clicked.raise();
}

}  // namespace tallowby
