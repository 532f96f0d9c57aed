/*
 * Scrolls by moving a content node against the offset, clipped to the view. Drags, the wheel and
 * gliding all go through scrollTo, which keeps the offset in range. During a drag each frame
 * measures the speed, and afterwards that speed carries the content on and dies away.
 */
#include "ui/scroll_view.h"

#include "engine/draw/painter.h"
#include "ui/theme.h"

namespace tallowby {
namespace {

constexpr float kWheelStep = 70;
/// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.02f;
constexpr float kFastestFling = 2500;
constexpr float kSlowestFling = 10;
constexpr float kThumbWidth = 6;
constexpr BoxStyle kThumb{.top = theme::kPale.withAlpha(0.55f), .radius = kThumbWidth};

Place contentPlace(Axis axis) {
    if (axis == Axis::Horizontal)
        return {.anchor = anchor::kLeft, .pivot = anchor::kLeft, .stretch = stretch::kHeight};
    return {.anchor = anchor::kTop, .pivot = anchor::kTop, .stretch = stretch::kWidth};
}

}  // namespace

ScrollView::ScrollView(const Place& place, Axis axis)
    : Node(place), axis_(axis), content_(add(contentPlace(axis))) {
    setBlocksPointer(true);
    setClipsChildren(true);
}

void ScrollView::setContentLength(float length) {
    content_.setSize(onAxis(length));
    scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
    // Content shorter than the view gets a limit of 0, since std::clamp needs an upper bound no
    // lower than the lower one.
    offset_ = std::clamp(offset, 0.f, std::max(0.f, along(content_.size()) - along(size())));
    content_.setPosition(onAxis(-offset_));
}

void ScrollView::onDrag(Vec2, Vec2 moved) {
    dragging_ = true;
    scrollTo(offset_ - along(moved));
}

void ScrollView::onWheel(float notches) {
    speed_ = 0;
    scrollTo(offset_ - notches * kWheelStep);
}

void ScrollView::onFrame() {
    const float delta = frameTime().realDelta;
    if (dragging_ && delta > 0) {
        // Averages old and new: from rest, 10 units in 0.02 seconds give 250. Holding still halves
        // the speed each frame, so a drag that pauses before its end hardly flings.
        speed_ =
            std::clamp(mix(speed_, (offset_ - lastOffset_) / delta, 0.5f), -kFastestFling, kFastestFling);
    } else {
        // The power of delta makes the glide independent of the frame rate: 1000 falls to 20 in a
        // second.
        speed_ = std::abs(speed_) < kSlowestFling ? 0 : speed_ * std::pow(kGlide, delta);
        // Also when at rest: a resized window may have left the offset out of range.
        scrollTo(offset_ + speed_ * delta);
    }
    lastOffset_ = offset_;
}

void ScrollView::draw(Painter& painter) const {
    const float view = along(size());
    const float total = along(content_.size());
    if (total <= view + 1) return;
    const Vec2 thickness = Vec2{kThumbWidth, kThumbWidth} - onAxis(kThumbWidth);
    const Vec2 trackStart = localRect().end() - onAxis(view) - thickness;
    // A view of 300 onto 1200 gets a thumb 75 long, which at the last offset, 900, runs from 225
    // to 300.
    painter.box(kThumb,
                {trackStart + onAxis(offset_ * view / total), thickness + onAxis(view * view / total)});
}

}  // namespace tallowby
