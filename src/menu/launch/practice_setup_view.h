#pragma once

#include <vector>

#include "ui/screen_frame.h"

namespace tallowby {

class SliderManager;

/// One of a set of buttons of which one is chosen.
struct Choice {
    Button* button;
    Node* mark;
};

/// A hidden gold frame and tick over the whole tile.
Node& addChosenMark(Node& tile, std::string name = {});
/// The chosen one is marked and cannot be pressed. An index outside the set chooses none.
void markChosen(const std::vector<Choice>& choices, int chosen);

/// The practice setup: a tab of countries, a tab of cities, the overs, and Play.
struct PracticeSetupView {
    static constexpr int kCitiesPerPage = 8;

    explicit PracticeSetupView(Node& panel);

    void showTab(bool countries);

    ScreenFrame& frame;
    Button& countryButton;
    Button& cityButton;
    Node& teamSheet;
    Node& countrySelectionPanel;
    Node& citySelectionPanel;
    std::vector<Choice> countryTeamButtons;
    std::vector<Choice> cityTeamButtons;
    SliderManager& cityPages;
    std::vector<Choice> overSelectButton;
    Button& playButton;
};

}  // namespace tallowby
