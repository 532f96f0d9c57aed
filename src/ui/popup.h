#pragma once

#include "ui/button.h"

namespace tallowby {

struct PopupLook {
    Vec2 size{620, 400};
    /// On a ribbon across the top edge; none when empty.
    std::string title{};
    /// The name of the red close button on the corner; none when empty.
    std::string closeButton{};
};

/// A modal sheet over a dimmed screen. It eases in each time it is shown. Give it a place that
/// covers the screen, usually `wholeParent("name", true)`, and add its content to body().
class Popup : public Shade {
public:
    Popup(const Place& place, const PopupLook& look);

    Panel& body() const { return body_; }
    /// Only for a popup whose look asks for them.
    Button& closeButton() const { return *closeButton_; }
    Text& title() const { return *title_; }

    /// Raised each time it is shown.
    Event<> opened;

protected:
    void onShow() override;

private:
    Panel& body_;
    Text* title_ = nullptr;
    Button* closeButton_ = nullptr;
};

/// A gold ribbon with a title on it; returns the title.
Text& addRibbon(Node& parent, const Place& place, std::string title);

}  // namespace tallowby
