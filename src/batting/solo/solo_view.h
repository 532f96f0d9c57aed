#pragma once

#include "batting/field/field.h"
#include "batting/hud/announcer.h"
#include "batting/hud/exit_popup.h"
#include "batting/hud/player_badge.h"
#include "batting/hud/score_panel.h"

namespace tallowby {

/// Draw order in the Challenge and practice scenes, above the field and the HUD.
namespace solo_layer {
inline constexpr int kPrompts = 10;
inline constexpr int kResult = 100;
inline constexpr int kTopBar = 150;
inline constexpr int kLevelUp = 200;
inline constexpr int kEnergy = 300;
inline constexpr int kPopups = 400;
}  // namespace solo_layer

/// The congratulation under the digit board. It leaves the HUD's buttons within reach.
struct MilestoneView {
    explicit MilestoneView(Node& root);

    Panel& GoAheadObj;
    Text& text;
    Button& goAhead;
};

/// What Challenge and practice both show during an innings.
struct SoloView {
    SoloView(Node& root, std::string exitWarning);

    /// The plate to the right of the score, for the mode's own figures.
    Panel& addSidePlate(std::string name, float height) const;

    Field& field;
    Announcer& announcer;
    Node& hud;
    PlayerBadge& badge;
    ScorePanel& scorePanel;
    Button& homeButton;
    Button& settingsButton;
    MilestoneView milestone;
    ExitPopupView exit;
    Popup& playerCardPanel;
    /// The wallet, which takes the place of the HUD over a result.
    Node& TopBarPanel;
    Node& energyPill;
};

}  // namespace tallowby
