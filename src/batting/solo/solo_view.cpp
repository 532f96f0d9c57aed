/*
 * Builds the node tree of a solo innings and keeps references to the parts that a mode later
 * fills, shows or listens to. The building happens mostly in the two constructors' initialiser
 * lists, which run in the header's order of declaration, whatever order is written here. A parent
 * must therefore be declared before its children: the HUD before the badge, the score panel and
 * the buttons, the wallet bar before its energy pill. The milestone, the player's card and the
 * wallet bar hang from the root, not from the HUD.
 */
#include "batting/solo/solo_view.h"

#include "player/displays/player_card_viewer.h"
#include "player/displays/wallet_pills.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kMargin = 14;
constexpr float kButtonsY = 148;

// With anchor and pivot both at kTop, x counts from the middle of the top edge: 0 centres a panel,
// and the side plate's 382 with a width of 316 spans 224 to 540.
Place onTopEdge(std::string name, float x, Vec2 size) {
    return {.name = std::move(name),
            .at = {x, kMargin},
            .size = size,
            .anchor = anchor::kTop,
            .pivot = anchor::kTop};
}

}  // namespace

MilestoneView::MilestoneView(Node& root)
    : GoAheadObj(root.add<Panel>({.name = "GoAheadObj",
                                  .at = {0, 128},
                                  .size = {620, 220},
                                  .layer = solo_layer::kPrompts,
                                  .hidden = true})),
      text(GoAheadObj.add<Text>({.name = "GoAheadText", .at = {70, -52}, .size = {420, 84}}, "",
                                theme::kNumber.wrapped())),
      goAhead(GoAheadObj.add<Button>({.name = "Button_GoAhead", .at = {70, 46}, .size = {300, 76}},
                                     ButtonLook{theme::kGoldButton, "GO AHEAD", "icons/play"})) {
    GoAheadObj.setBlocksPointer(true);
    addWinnerRays(GoAheadObj, {.at = {-215, -6}, .size = {260, 260}});
    GoAheadObj.add<Image>({.at = {-215, -6}, .size = {150, 150}}, "icons/trophy")
        .attach<Flourish>(Flourish::Sway);
}

SoloView::SoloView(Node& root, std::string exitWarning)
    : field(root.add<Field>({})),
      announcer(root.add<Announcer>({})),
      hud(root.add(wholeParent())),
      badge(hud.add<PlayerBadge>(
          {.name = "Button_OpenPlayerCardPanel",
           .at = {kMargin, kMargin},
           .size = PlayerBadge::kSize,
           .anchor = anchor::kTopLeft,
           .pivot = anchor::kTopLeft},
          PlayerNodeNames{"playerNameText", "xpLevelText", "xpBarStatusImage", "playerImage"})),
      scorePanel(hud.add<ScorePanel>(onTopEdge("", 0, ScorePanel::kSize))),
      homeButton(addHudButton(
          hud, {.name = "Button_MainMenu", .at = {50, kButtonsY}, .anchor = anchor::kTopLeft}, "icons/home")),
      settingsButton(addHudButton(
          hud, {.name = "OpenNCloseSettingPanel", .at = {128, kButtonsY}, .anchor = anchor::kTopLeft},
          "icons/pause")),
      milestone(root),
      exit(root, solo_layer::kPopups, std::move(exitWarning)),
      playerCardPanel(root.add<PlayerCardViewer>({.name = "playerCardPanel",
                                                  .stretch = stretch::kBoth,
                                                  .layer = solo_layer::kPopups,
                                                  .hidden = true})),
      TopBarPanel(root.add(
          {.name = "TopBarPanel", .stretch = stretch::kBoth, .layer = solo_layer::kTopBar, .hidden = true})),
      energyPill(
          addEnergyPill(TopBarPanel, {.at = {40, 42}, .anchor = anchor::kTopLeft, .pivot = anchor::kLeft})) {
    addWalletPills(TopBarPanel, {.at = {-20, 42}, .anchor = anchor::kTopRight, .pivot = anchor::kRight});
}

// Const although it adds a node, because `hud` is a reference and constness does not reach what it
// refers to. Each call adds another plate at the same place, so a mode needs just one call.
Panel& SoloView::addSidePlate(std::string name, float height) const {
    return hud.add<Panel>(onTopEdge(std::move(name), 382, {316, height}), kHudPlate);
}

}  // namespace tallowby
