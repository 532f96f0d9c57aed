#include "batting/practice/practice_view.h"

#include <fmt/format.h>

namespace tallowby {

PracticeView::PracticeView(Node& root, const SoloView& solo)
    : sidePlate(solo.addSidePlate("", ScorePanel::kSize.y)),
      playerFlag(sidePlate.add<Image>({.name = "playerFlag", .at = {-106, 0}, .size = {81, 54}})),
      sideText(sidePlate.add<Text>({.at = {46, -19}, .size = {200, 30}}, "",
                                   theme::kCaption.aligned(Align::Left))),
      bestScoreText(sidePlate.add<Text>({.name = "bestScoreText", .at = {46, 14}, .size = {200, 38}}, "",
                                        theme::kNumber.sized(26).aligned(Align::Left))),
      result(root, solo, {.panelName = "GameOverPanel", .prefix = "gameOver", .title = "Innings over"}),
      resultBestText(result.footer.add<Text>({.at = {20, 0}, .size = {300, 40}}, "", theme::kLabel)),
      homeButton(result.addButton("Button_MainMenu", -140, 200, {theme::kBlueButton, "HOME", "icons/home"})),
      retryButton(result.addButton("Button_Retry", 110, 260, {theme::kGoldButton, "RETRY", "icons/retry"})),
      energyButton(addHudButton(
          solo.hud,
          {.name = "Active_EnergyFillPopUp", .at = {284, 148}, .anchor = anchor::kTopLeft, .hidden = true},
          "icons/energy")) {
    result.footer.add<Image>({.at = {-112, 0}, .size = {38, 38}}, "icons/trophy");
}

void PracticeView::showSide(Picture flag, const std::string& name, int overs) const {
    playerFlag.setPicture(std::move(flag));
    sideText.setText(fmt::format("{}  ·  {} {}", name, overs, overs == 1 ? "over" : "overs"));
}

void PracticeView::showBestScore(int best) const {
    for (Text* text : {&bestScoreText, &resultBestText}) text->setText(fmt::format("Best Score : {}", best));
}

}  // namespace tallowby
