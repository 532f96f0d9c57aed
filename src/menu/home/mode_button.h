#pragma once

#include "ui/button.h"

namespace tallowby {

struct ModeLook {
    BoxStyle box;
    std::string art;
    std::string title;
    std::string subtitle;
};

/// One of the main panel's three large illustrated buttons.
class ModeButton : public Button {
public:
    static constexpr Vec2 kSize{404, 168};

    ModeButton(const Place& place, const ModeLook& look);

    /// The title and the line beneath it.
    Node& words() const { return words_; }
    /// Sweeps across the button each time it is shown, and hides itself.
    Node& shine() const { return shine_; }

private:
    Node& words_;
    Node& shine_;
};

}  // namespace tallowby
