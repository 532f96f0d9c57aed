/*
 * Turns queued pointer, wheel and keyboard events into calls on the nodes they concern. A press
 * picks both a target to click and the nearest ancestor that takes drags; later moves decide which
 * of the two gets the gesture. Once a drag begins, the target is released without a click.
 */
#include "engine/input.h"

#include "engine/app.h"
#include "engine/hit_test.h"

namespace tallowby {
namespace {

/// A press that travels further than this is a drag, not a click.
constexpr float kDragDistance = 14;
constexpr float kSwipeDistance = 70;

Ref<Node> dragTakerOf(Node* node) {
    for (; node; node = node->parent()) {
        if (node->pointerTarget() && node->pointerTarget()->takesDrags()) return *node;
    }
    return {};
}

}  // namespace

bool Input::takeBackPress() {
    if (backPresses_ == 0) return false;
    --backPresses_;
    return true;
}

void Input::focus(Node& node, TextTarget& target) {
    if (focusNode_.get() == &node) return;
    clearFocus();
    focusNode_ = node;
    focus_ = &target;
}

void Input::clearFocus() {
    // The reference is emptied before the call, so a handler that clears the focus again finds
    // nothing to do. focus() relies on this running before it overwrites focus_.
    if (std::exchange(focusNode_, {})) focus_->onFocusLost();
}

void Input::dispatch() {
    // Cleared even when nothing is queued, so each flag lasts for one dispatch.
    pressed_ = released_ = false;
    if (queue_.empty()) return;
    // The queue is taken whole first: events fed by a handler wait for the next dispatch and
    // cannot upset this loop.
    for (const Queued& event : std::exchange(queue_, {})) app().attempt([&] { handle(event); });
}

void Input::handle(const Queued& event) {
    const Vec2 position = app().canvas().toPixels().inverse()(event.pixel);
    switch (event.kind) {
        case Kind::Press: position_ = position; return press();
        case Kind::Move: return move(position);
        case Kind::Release: move(position); return release();
        case Kind::Wheel:
            // Wheel events carry no pixel, so the last known pointer position decides.
            if (const auto taker = dragTakerOf(nodeUnder(position_)))
                taker->pointerTarget()->onWheel(event.notches);
            return;
        case Kind::Text: return hasFocus() ? focus_->onText(event.text) : void();
        case Kind::Key: return hasFocus() ? focus_->onKey(event.key) : void();
    }
}

void Input::press() {
    // A press that arrives while another is held ends the earlier one without a click.
    releaseTarget(false);
    pressed_ = held_ = true;
    dragging_ = false;
    pressPosition_ = position_;
    Node* hit = nodeUnder(position_);
    overInterface_ = hit != nullptr;
    dragTarget_ = dragTakerOf(hit);
    if (hit != focusNode_.get()) clearFocus();
    if (!hit || !hit->pointerTarget()) return;
    target_ = *hit;
    hit->pointerTarget()->onPress(position_);
}

void Input::move(Vec2 to) {
    const Vec2 from = std::exchange(position_, to);
    if (!held_) return;
    const float travel = (to - pressPosition_).length();
    if (dragTarget_ && (dragging_ || travel > kDragDistance)) {
        const bool begins = !std::exchange(dragging_, true);
        releaseTarget(false);
        // The first drag call covers the whole way from the press. Pressed at x = 0 and moved to
        // 10, then 20, it reports 20; a move to 25 then reports 5.
        dragTarget_->pointerTarget()->onDrag(to, to - (begins ? pressPosition_ : from));
    } else if (travel > kSwipeDistance) {
        releaseTarget(false);
    }
}

void Input::release() {
    if (!std::exchange(held_, false)) return;
    released_ = true;
    if (std::exchange(dragging_, false) && dragTarget_) dragTarget_->pointerTarget()->onDragEnd();
    if (!target_) return;
    // A pointer that has not moved still clicks a button that eased away from under it.
    const Node* under = nodeUnder(position_);
    const bool still = (position_ - pressPosition_).length() <= kDragDistance;
    // Covered means another node now lies over the target where the pointer is. If the target has
    // moved away instead, its bounds no longer hold the point and the click can stand.
    const bool covered = under && under != target_.get() &&
                         target_->toCanvas().bounds(target_->localRect()).contains(position_);
    releaseTarget(target_->isShown() && !covered && (still || under == target_.get()));
}

void Input::releaseTarget(bool clicked) {
    // Emptied before the call, so one press brings at most one onRelease, even if the handler
    // leads back here.
    if (const Ref<Node> target = std::exchange(target_, {})) target->pointerTarget()->onRelease(clicked);
}

}  // namespace tallowby
