#pragma once

#include "ui/button.h"

namespace tallowby {

/// A full-screen page of the menu: backdrop, back button, title and an area for content. It leaves
/// the top of the screen to the menu's bar.
class ScreenFrame : public Node {
public:
    static constexpr float kTopBarHeight = 88;
    static constexpr Vec2 kContentSize{1224, 536};

    /// `backButtonName` is the name of the handler that leaves the page.
    ScreenFrame(const Place& place, std::string title, std::string backButtonName);

    /// The row of the back button and the title; its right half is free.
    Node& header() const { return header_; }
    Node& content() const { return content_; }
    Button& backButton() const { return backButton_; }

protected:
    void onShow() override;

private:
    Node& header_;
    Node& content_;
    Button& backButton_;
};

}  // namespace tallowby
