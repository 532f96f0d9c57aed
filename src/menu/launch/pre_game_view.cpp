/*
 * Builds the pre-game panel, with a Play and a bat button for each kind of game. The two buttons
 * of a pair have the same place and look and differ in name, so the owner must keep just one of
 * each active.
 */
#include "menu/launch/pre_game_view.h"

namespace tallowby {
namespace {

Button* addPlay(Node& content, std::string name) {
    return &content.add<Button>({.name = std::move(name), .at = {412, 208}, .size = {400, 104}},
                                ButtonLook{.box = theme::kGoldButton, .label = "PLAY"});
}

Button* addBatChange(Node& content, std::string name) {
    return &content.add<Button>(
        {.name = std::move(name), .at = {-36, 178}, .size = {366, 76}},
        ButtonLook{.box = theme::kBlueButton, .label = "CHANGE BAT", .icon = "icons/bat"});
}

}  // namespace

// The screen frame comes first, because every later member is added to its content. Within each
// pair the Challenge button precedes the multiplayer one, to match PreGameKind.
PreGameView::PreGameView(Node& parent)
    : GamePlayPowerUpsPanel(parent.add<ScreenFrame>(wholeParent("GamePlayPowerUpsPanel", true), "GET READY",
                                                    "Button_CloseGamePlayPowerUpPanel")),
      batArea(GamePlayPowerUpsPanel.content().add({.at = {-212, -2}, .size = {800, 524}})),
      brief(GamePlayPowerUpsPanel.content().add<ModeBrief>({.at = {412, -64}, .size = {400, 400}})),
      playButton{addPlay(GamePlayPowerUpsPanel.content(), "TranslateEnergy"),
                 addPlay(GamePlayPowerUpsPanel.content(), "Button_Play_MultiPlayer")},
      batChangeButton{addBatChange(GamePlayPowerUpsPanel.content(), "Open_BatNGlovesUpdatePanel:10"),
                      addBatChange(GamePlayPowerUpsPanel.content(), "Open_BatNGlovesUpdatePanel:11")} {}

}  // namespace tallowby
