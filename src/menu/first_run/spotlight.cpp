/*
 * Dims the screen around one target and puts advice, and if wanted a button with a pointing glove,
 * beside it. An opening node follows the target frame by frame through Overlap, and the shades,
 * frame, bubble and button are its children, so they move along without code of their own.
 * addPointingGlove also serves the login and details panels.
 */
#include "menu/first_run/spotlight.h"

#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kOpeningMargin = 12;
/// Reaches past the edge of any screen.
constexpr float kFar = 4000;
/// A glove that came from below would leave the screen at the buttons along its foot.
constexpr float kFromAbove = 205;
/// Level, so that it lies in the gap between the opening and the advice beside it.
constexpr float kFromLeft = 90;
constexpr Vec2 kAboveFingertip{0.66f, 0.24f};
constexpr Vec2 kLeftFingertip{0.14f, 0.5f};
constexpr Vec2 kBubbleSize{440, 128};
constexpr BoxStyle kBubble{.top = kWhite,
                           .bottom = rgb(0xdfe8ff),
                           .radius = 26,
                           .border = 4,
                           .borderColor = theme::kInk,
                           .lip = 7,
                           .lipColor = rgb(0x9db4ee),
                           .shadow = 12};
constexpr TextStyle kAdvice{.size = 27, .color = theme::kInk, .align = Align::Left, .wrap = true};

// The upper and lower shades are wide enough to cover the corners, while those at the sides are
// just as tall as the opening. The four therefore meet without overlapping, and no strip is dimmed
// twice.
void dimAround(Node& opening) {
    using namespace anchor;
    opening.add<Shade>({.size = {kFar, kFar}, .anchor = kTop, .pivot = kBottom});
    opening.add<Shade>({.size = {kFar, kFar}, .anchor = kBottom, .pivot = kTop});
    opening.add<Shade>({.size = {kFar, 0}, .anchor = kLeft, .pivot = kRight, .stretch = stretch::kHeight});
    opening.add<Shade>({.size = {kFar, 0}, .anchor = kRight, .pivot = kLeft, .stretch = stretch::kHeight});

    // The frame is thick enough to hide the opening's square corners.
    BoxStyle frame = theme::kSelection;
    frame.border = 9;
    frame.radius = 16;
    Panel& ring = opening.add<Panel>({.size = {12, 12}, .stretch = stretch::kBoth}, frame);
    // Swings the tint between white and orange, half a second each way, for as long as the ring
    // runs it.
    ring.tween({.seconds = 0.5, .loop = Loop::Yoyo},
               [&ring](float t) { ring.setTint(blend(kWhite, rgb(0xffa050), t)); });
}

}  // namespace

void Overlap::onFrame() {
    // The position goes through canvas coordinates because the target and the opening have
    // different parents.
    const Rect bounds = target_.toCanvas().bounds(target_.localRect());
    // The margin counts on both sides: with 12, a target of 200 by 80 gets an opening of 224 by
    // 104.
    node().setSize(target_.size() + Vec2{margin_, margin_} * 2);
    node().setCanvasPosition(bounds.centre());
}

// The node returned is the fingertip, and the glove's image hangs below it. Setting its rotation
// thus swings the glove around the point it shows, and the bobbing, attached to the image, leaves
// that angle alone.
Node& addPointingGlove(Node& parent, const Place& place) {
    Node& fingertip = parent.add(place);
    fingertip.setRotation(-25);
    fingertip.add<Image>({.at = {0, 10}, .size = {100, 100}, .pivot = anchor::kTop}, "icons/pointer")
        .attach<Flourish>(Flourish::Bob, 11.f, 0.8f);
    return fingertip;
}

Spotlight::Spotlight(const Place& place, const Node& target, std::string advice, Vec2 adviceAt)
    : Node(place),
      opening_(add({})),
      bubble_(opening_.add<Panel>({.at = adviceAt, .size = kBubbleSize, .layer = 1}, kBubble)) {
    // Stops presses from reaching what lies beneath the spotlight.
    setBlocksPointer(true);
    opening_.attach<Overlap>(target, kOpeningMargin);
    dimAround(opening_);
    bubble_.add<Image>({.at = {58, -4}, .size = {84, 84}, .anchor = anchor::kLeft}, "icons/helmet");
    // The text is 312 wide and shifted right by 48, so it begins 112 from the bubble's left edge,
    // clear of the helmet, which ends at 100.
    bubble_.add<Text>({.at = {48, -4}, .size = kBubbleSize - Vec2{128, 24}}, std::move(advice), kAdvice);
}

Button& Spotlight::addButton(std::string name, GloveFrom from) {
    const bool above = from == GloveFrom::Above;
    // Layer 2 keeps the glove over the button added after it and over the bubble on layer 1. The
    // rotation replaces the slant that addPointingGlove set.
    addPointingGlove(opening_,
                     {.name = "ftueHand", .anchor = above ? kAboveFingertip : kLeftFingertip, .layer = 2})
        .setRotation(above ? kFromAbove : kFromLeft);
    // Fills the opening, so a press on the highlighted target lands on this button instead of the
    // target.
    return opening_.add<Button>(wholeParent(std::move(name)));
}

void Spotlight::onShow() {
    tweens::popIn(bubble_);
}

}  // namespace tallowby
