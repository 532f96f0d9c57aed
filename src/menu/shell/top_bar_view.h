#pragma once

#include <array>

#include "ui/button.h"

namespace tallowby {

/// The strip across the top of the menu: the player, his energy and wallet, and two shortcuts.
struct TopBarView {
    explicit TopBarView(Node& parent);

    void showEnergy(int energy, int maxEnergy) const;

    Node& bar;
    /// What the bar stands on: nothing but a shadow over the main panel, a solid band elsewhere.
    std::array<Node*, 2> upperLevelObjectList;

    Button& profileButton;
    Image& playerProfileImage;
    Text& playerNameText;
    ProgressBar& xpBarStatusImage;
    Text& xpLevelValueText;

    Button& upperEnergyPanelObject;
    Text& currentEnergyText;
    Text& energyTimeLeftText;
    Node& upperEnergyPlusPanelObject;

    Node& upperCoinPanelObject;
    Image& coinIcon;
    Text& coinValueText;
    Node& upperDiamondPanelObject;
    Image& diamondIcon;
    Text& diamondsValueText;

    Button& leaderboardButton;
    Button& settingsButton;
};

}  // namespace tallowby
