#pragma once

#include <array>

#include "engine/node.h"
#include "menu/shell/menu_panel.h"

namespace tallowby {

/// What lies over what in the menu, back to front.
enum class MenuLayer {
    Panels,
    /// And the bag reveal.
    PreGame,
    /// Over every panel, the update prompts included: a forced update leaves the player the
    /// settings, the profile and the leaderboard.
    TopBar,
    FirstRun,
    Loading,
    /// The avatar and country pickers, a bag's details, the quit popup.
    Sheets,
    EnergyPopup,
    /// Not enough, more games, the bad-word notice.
    Notices,
    Wait,
};

/// The menu scene's empty frame: its layers and panels. Each covers the screen, and is filled by
/// the component that owns it.
class MenuStage {
public:
    explicit MenuStage(Node& root);

    Node& layer(MenuLayer which) const { return *layers_[static_cast<int>(which)]; }
    Node& panel(MenuPanel which) const { return *allPanel[static_cast<int>(which)]; }
    /// Blocks the menu while an ad or the backend is waited for.
    Node& AdLoadingpanel() const { return *waitOverlay_; }

    void showOnly(MenuPanel which);

private:
    std::array<Node*, static_cast<int>(MenuLayer::Wait) + 1> layers_{};
    std::array<Node*, kMenuPanelCount> allPanel{};
    Node* waitOverlay_ = nullptr;
};

}  // namespace tallowby
