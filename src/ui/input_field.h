#pragma once

#include <string>

#include "engine/input.h"
#include "ui/graphics.h"

namespace tallowby {

/// One line of UTF-8 text. Focusing it selects everything, so that typing replaces the old text.
class InputField : public Panel, private PointerTarget, private TextTarget {
public:
    InputField(const Place& place, std::string placeholder = {});

    std::string text() const;
    /// Raises nothing. Cut to the longest text allowed.
    void setText(std::string_view text);
    /// In characters, whatever their script; typing beyond it does nothing.
    void setMaxLength(std::size_t characters);
    void setInteractable(bool interactable);
    void focus();

    void draw(Painter& painter) const override;
    PointerTarget* pointerTarget() override { return this; }
    std::string caption() const override { return text(); }
    bool isEnabled() const override { return interactable_; }

    /// The player typed or erased something.
    Event<> changed;
    /// Enter was pressed, or the focus went elsewhere.
    Event<> editEnded;
    /// Enter alone, after editEnded.
    Event<> submitted;

private:
    void onPress(Vec2) override { focus(); }
    void onText(std::string_view text) override;
    void onKey(EditKey key) override;
    void onFocusLost() override;
    void onHide() override;

    bool eraseSelection();
    void erase(std::size_t at);
    void moveCaret(std::size_t to);

    std::u32string characters_;
    std::string placeholder_;
    std::size_t maxLength_ = std::u32string::npos;
    std::size_t caret_ = 0;
    bool allSelected_ = false;
    bool focused_ = false;
    bool interactable_ = true;
};

}  // namespace tallowby
