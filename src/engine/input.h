#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace tallowby {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, SelectAll, Enter };

/// A node's answers to the pointer. Positions are in canvas space.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual void onPress(Vec2) {}
    /// `clicked` is false when the pointer left the node or the press became a swipe.
    virtual void onRelease(bool /*clicked*/) {}
    /// A target that takes drags also takes those, and the wheel, that begin on its descendants.
    virtual bool takesDrags() const { return false; }
    virtual void onDrag(Vec2 /*position*/, Vec2 /*moved*/) {}
    virtual void onDragEnd() {}
    virtual void onWheel(float /*notches*/) {}
};

/// What the keyboard types into.
class TextTarget {
public:
    virtual ~TextTarget() = default;

    virtual void onText(std::string_view text) = 0;
    virtual void onKey(EditKey key) = 0;
    virtual void onFocusLost() = 0;
};

/// The mouse as a finger, the back key and the keyboard. What the window or the driver feeds in is
/// queued, and takes effect in the next frame.
class Input {
public:
    void feedPress(Vec2 pixel) { queue_.push_back({.kind = Kind::Press, .pixel = pixel}); }
    void feedMove(Vec2 pixel) { queue_.push_back({.kind = Kind::Move, .pixel = pixel}); }
    void feedRelease(Vec2 pixel) { queue_.push_back({.kind = Kind::Release, .pixel = pixel}); }
    void feedWheel(float notches) { queue_.push_back({.kind = Kind::Wheel, .notches = notches}); }
    void feedText(std::string text) { queue_.push_back({.kind = Kind::Text, .text = std::move(text)}); }
    void feedKey(EditKey key) { queue_.push_back({.kind = Kind::Key, .key = key}); }
    void feedBack() { ++backPresses_; }

    /// True in the frame in which it happened; read these in onFrame.
    bool pointerPressed() const { return pressed_; }
    bool pointerReleased() const { return released_; }
    /// Whether the latest press landed on the interface as it was before that press acted.
    bool pressedOverInterface() const { return overInterface_; }
    Vec2 pointerPosition() const { return position_; }
    Vec2 pressPosition() const { return pressPosition_; }

    /// Each press is handed out once, however many steps or frames ask.
    bool takeBackPress();

    void focus(Node& node, TextTarget& target);
    void clearFocus();
    bool hasFocus() const { return static_cast<bool>(focusNode_); }

private:
    friend class App;

    enum class Kind { Press, Move, Release, Wheel, Text, Key };
    struct Queued {
        Kind kind{};
        Vec2 pixel{};
        float notches = 0;
        std::string text{};
        EditKey key{};
    };

    void dispatch();
    void handle(const Queued& event);
    void press();
    void move(Vec2 to);
    void release();
    void releaseTarget(bool clicked);
    void forgetBackPresses() { backPresses_ = 0; }

    std::vector<Queued> queue_;
    int backPresses_ = 0;
    bool pressed_ = false;
    bool released_ = false;
    bool held_ = false;
    bool dragging_ = false;
    bool overInterface_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
    Ref<Node> target_;
    Ref<Node> dragTarget_;
    Ref<Node> focusNode_;
    TextTarget* focus_ = nullptr;
};

}  // namespace tallowby
