#pragma once

#include "engine/input.h"
#include "ui/graphics.h"

namespace tallowby {

/// A knob on a track, for a value from `low` to `high`.
class Slider : public Node, private PointerTarget {
public:
    Slider(const Place& place, float low = 0, float high = 1);

    float value() const { return mix(low_, high_, track_.value()); }
    /// Clamped to the range. Raises nothing.
    void setValue(float value);

    PointerTarget* pointerTarget() override { return this; }
    std::string caption() const override;

    /// The player has moved the knob.
    Event<float> changed;

private:
    bool takesDrags() const override { return true; }
    void onPress(Vec2 position) override { followPointer(position); }
    void onDrag(Vec2 position, Vec2) override { followPointer(position); }
    void onShow() override { setValue(value()); }
    void followPointer(Vec2 position);

    float low_;
    float high_;
    ProgressBar& track_;
    Panel& knob_;
};

}  // namespace tallowby
