#pragma once

#include "engine/input.h"
#include "engine/node.h"

namespace tallowby {

enum class Axis { Horizontal, Vertical };

/// A window onto longer content, moved by dragging, flinging or the wheel.
class ScrollView : public Node, private PointerTarget {
public:
    ScrollView(const Place& place, Axis axis);

    /// As broad as the view. Anchor its children to its top, or for a horizontal view its left.
    Node& content() const { return content_; }
    void setContentLength(float length);

    float offset() const { return offset_; }
    /// Clamped to the content.
    void scrollTo(float offset);

    PointerTarget* pointerTarget() override { return this; }
    void draw(Painter& painter) const override;

private:
    bool takesDrags() const override { return true; }
    void onDrag(Vec2 position, Vec2 moved) override;
    void onDragEnd() override { dragging_ = false; }
    void onWheel(float notches) override;
    void onFrame() override;

    float along(Vec2 v) const { return axis_ == Axis::Horizontal ? v.x : v.y; }
    Vec2 onAxis(float length) const { return axis_ == Axis::Horizontal ? Vec2{length, 0} : Vec2{0, length}; }

    Axis axis_;
    Node& content_;
    float offset_ = 0;
    float lastOffset_ = 0;
    float speed_ = 0;
    bool dragging_ = false;
};

}  // namespace tallowby
