/*
 * Gives access to the no-network popup and its buttons; noNetworkPopup is declared first because
 * both buttons are built inside it.
 */
#pragma once

#include "ui/popup.h"

namespace tallowby {

struct NoNetworkView {
    explicit NoNetworkView(Node& root);

    Popup& noNetworkPopup;
    Button& retryButton;
    Button& offlineButton;
};

}  // namespace tallowby
