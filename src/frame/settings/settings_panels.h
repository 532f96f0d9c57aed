#pragma once

#include "ui/popup.h"
#include "ui/screen_frame.h"

namespace tallowby {

/// The menu's settings page, with its switches and links working. Its back button is the caller's.
ScreenFrame& addMenuSettings(Node& panel);

/// The settings sheet of the game scenes, with its switches and links working.
struct InningsSettingsView {
    static constexpr double kClosingSeconds = 0.2;

    InningsSettingsView(Node& root, int layer);

    void playOpening() const;
    void playClosing() const;

    Popup& SettingPanel;
    /// The backdrop: a tap beside the sheet closes it.
    Button& closePanel;
    Button& resumeButton;
};

}  // namespace tallowby
