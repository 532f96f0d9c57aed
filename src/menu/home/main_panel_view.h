#pragma once

#include <array>

#include "menu/home/mode_button.h"

namespace tallowby {

class BatsmanFigure;

/// The game's front door: the ground at dusk, the player's batsman, and the ways to play.
struct MainPanelView {
    explicit MainPanelView(Node& panel);

    Node& stadium;
    /// Its pivot is where the batsman stands.
    Node& characterCamera;
    BatsmanFigure& batsman;
    /// The logo, and beneath it room for the coin offers.
    Node& leftColumn;
    Node& modes;
    ModeButton& challengeButton;
    ModeButton& multiplayerButton;
    ModeButton& practiceButton;
    Text& txtOnlinePlayersCount;
    Button& batsButton;
    /// 640x150, for the four bag slots.
    Node& slotPanel;
    Text& versionText;
    std::array<Node*, 3> shineImageOnButton;
};

/// The menu's ground, covering the parent.
Node& addMenuStadium(Node& parent);
/// The logo as it stands over that ground before the main panel is reached.
void addLargeLogo(Node& parent);

}  // namespace tallowby
