#pragma once

#include "ui/button.h"

namespace tallowby {

/// A labelled row that is one switch, with an on look and an off look.
struct SwitchView {
    SwitchView(Node& parent, Vec2 at, const std::string& key, std::string label);

    Button& button;
    Node& on;
    Node& off;
};

struct SwitchesView {
    /// The two rows, one above the other, about that point.
    SwitchesView(Node& parent, Vec2 at);

    SwitchView music;
    SwitchView sound;
};

/// The settings' links. Those of the account and the other games exist only in the menu.
struct SettingsLinksView {
    static SettingsLinksView forMenu(Node& parent, Vec2 at);
    static SettingsLinksView forInnings(Node& parent, Vec2 at);

    Button& privacyButton;
    Button& supportButton;
    Button& feedbackButton;
    Button& shareButton;
    Button* moreGamesButton = nullptr;
    Button* facebookLogin_Button = nullptr;
    Button* facebookLogout_Button = nullptr;
};

}  // namespace tallowby
