#pragma once

#include "ui/button.h"

namespace tallowby {

struct MultiplayerLockView {
    /// Takes the place of the button's label.
    explicit MultiplayerLockView(const Node& label);

    Node& multiplayerControlObj;
    Text& txtMultiplayerUnlockAt;
};

/// Locks the main panel's multiplayer button below the level that the remote configuration names.
class MultiplayerButtonControl : public Behaviour {
public:
    MultiplayerButtonControl(Node& node, Button& button, Node& label);

    void SetData();

private:
    void onShow() override { SetData(); }

    Button& btnMultiplayer;
    Node& multiplayerTextObj;
    MultiplayerLockView view_;
};

}  // namespace tallowby
