#include "menu/launch/pre_game_view.h"

namespace tallowby {
namespace {

Button* addPlay(Node& content, std::string name) {
    return &content.add<Button>({.name = std::move(name), .at = {400, 202}, .size = {400, 104}},
                                ButtonLook{.box = theme::kGoldButton, .label = "PLAY"});
}

Button* addBatChange(Node& content, std::string name) {
    return &content.add<Button>(
        {.name = std::move(name), .at = {-220, 216}, .size = {300, 76}},
        ButtonLook{.box = theme::kBlueButton, .label = "CHANGE BAT", .icon = "icons/bat"});
}

}  // namespace

PreGameView::PreGameView(Node& parent)
    : GamePlayPowerUpsPanel(parent.add<ScreenFrame>(wholeParent("GamePlayPowerUpsPanel", true), "GET READY",
                                                    "Button_CloseGamePlayPowerUpPanel")),
      batArea(GamePlayPowerUpsPanel.content().add({.at = {-220, -50}, .size = {760, 420}})),
      brief(GamePlayPowerUpsPanel.content().add<ModeBrief>({.at = {400, -64}, .size = {400, 392}})),
      playButton{addPlay(GamePlayPowerUpsPanel.content(), "TranslateEnergy"),
                 addPlay(GamePlayPowerUpsPanel.content(), "Button_Play_MultiPlayer")},
      batChangeButton{addBatChange(GamePlayPowerUpsPanel.content(), "Open_BatNGlovesUpdatePanel:10"),
                      addBatChange(GamePlayPowerUpsPanel.content(), "Open_BatNGlovesUpdatePanel:11")} {}

}  // namespace tallowby
