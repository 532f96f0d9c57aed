#pragma once

#include "ui/popup.h"

namespace tallowby {

/// What the match says about the opponent's presence and the connection. The first three take no
/// taps and leave the pitch clear, because the player's own ball may still be coming.
struct MatchNotices {
    explicit MatchNotices(Node& root);

    Node& plaaseWaittext;
    Node& waittingForOpponentpopup;
    Node& reConnectingpopup;
    Popup& OpponentPlayerLeftPopup;
    Popup& NetworkLostPanel;
    Button& closeNetworkButton;
};

}  // namespace tallowby
