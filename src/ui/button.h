#pragma once

#include "engine/input.h"
#include "ui/graphics.h"

namespace tallowby {

struct ButtonLook {
    /// With none the button is only its content: add pictures and texts to face().
    std::optional<BoxStyle> box{};
    std::string label{};
    /// Art that stands left of the label, or alone in the middle.
    std::string icon{};
    /// 0 suits the label to the button's height.
    float labelSize = 0;
    /// Off for a choice, such as a tab, which is disabled because it is the one chosen.
    bool greysWhenDisabled = true;
};

/// Gives when pressed, and is clicked when released. Name it after its handler.
class Button : public Node, private PointerTarget {
public:
    Button(const Place& place, const ButtonLook& look = {});

    /// Everything that gives under the finger.
    Panel& face() const { return face_; }
    void setLabel(std::string label) { label_.setText(std::move(label)); }
    Text& label() const { return label_; }

    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);

    PointerTarget* pointerTarget() override { return this; }
    std::string caption() const override { return label_.text(); }
    bool isEnabled() const override { return interactable_; }

    Event<> clicked;

private:
    void onPress(Vec2) override;
    void onRelease(bool wasClicked) override;

    Panel& face_;
    Text& label_;
    bool greysWhenDisabled_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace tallowby
