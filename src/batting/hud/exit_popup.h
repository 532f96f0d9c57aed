#pragma once

#include "ui/popup.h"

namespace tallowby {

/// Asks before a game in progress is given up.
struct ExitPopupView {
    /// `warning` says what leaving costs.
    ExitPopupView(Node& parent, int layer, std::string warning);

    Popup& ExitGamePopup;
    Button& yes;
    Button& no;
    Text& warningText;
};

}  // namespace tallowby
