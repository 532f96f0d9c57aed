#include "batting/solo/result_view.h"

#include "backend/leaderboard/leader_board_in_game.h"
#include "engine/tweens.h"
#include "ui/celebration.h"
#include "ui/popup.h"

namespace tallowby {
namespace {

constexpr Vec2 kCard{480, 390};
constexpr float kCardY = 22;
constexpr float kButtonsY = 284;
constexpr float kButtonLabelSize = 30;

}  // namespace

ResultView::ResultView(Node& root, const SoloView& sceneView, const ResultLook& look)
    : scene(sceneView),
      panel(root.add<Curtain>(
          {.name = look.panelName, .stretch = stretch::kBoth, .layer = solo_layer::kResult, .hidden = true})),
      confettiRain(addConfettiRain(panel, "gameoverParticlesConfittie")),
      content(panel.add({.at = {0, 14}})),
      ribbon(*addRibbon(content, {.at = {0, -226}, .size = {540, 106}, .layer = 1}, look.title).parent()),
      card(content.add<Panel>({.at = {look.withLeaderBoard ? -245.f : 0.f, kCardY}, .size = kCard})),
      rays(addWinnerRays(card,
                         {.name = look.prefix + "_PlayerRayImage", .at = {0, -108}, .size = {400, 400}})),
      player(card.add({.at = {0, -58}}),
             {look.prefix + "_PlayerNameText", look.prefix + "_PlayerXPlevelText",
              look.prefix + "_XPBarStatusImage", look.prefix + "_PlayerImage"},
             PlayerPlate::Layout::Column),
      runText(card.add<Text>({.name = look.prefix + "_RunText", .at = {0, 88}, .size = {430, 80}}, "",
                             theme::kDisplay.sized(60))),
      footer(card.add<Panel>({.at = {0, 152}, .size = {420, 46}}, theme::kWell)),
      confettiBlast(addConfettiBlast(card, {.name = "gameoverBlastConfittie", .at = {0, -108}})) {
    if (look.withLeaderBoard)
        content.add<LeaderBoardInGame>({.at = {255, kCardY}, .size = LeaderBoardInGame::kSize},
                                       BoardMode::Challenge);
}

void ResultView::show(int runs, bool celebrate) const {
    player.show(PlayerSummary::local());
    runText.setText("Runs : " + std::to_string(runs));
    scene.hud.hide();
    scene.TopBarPanel.show();
    panel.show();
    tweens::popIn(content);
    tweens::popIn(runText, 0.25);
    ribbon.setGreyed(!celebrate);
    rays.setActive(celebrate);
    for (Particles* confetti : {&confettiRain, &confettiBlast}) {
        confetti->setActive(celebrate);
        if (celebrate) confetti->play();
    }
}

void ResultView::hide() const {
    panel.hide();
    scene.TopBarPanel.hide();
    scene.hud.show();
}

Button& ResultView::addButton(std::string name, float x, float width, ButtonLook look) const {
    look.labelSize = kButtonLabelSize;
    return content.add<Button>({.name = std::move(name), .at = {x, kButtonsY}, .size = {width, 84}}, look);
}

}  // namespace tallowby
