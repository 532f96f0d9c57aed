/*
 * Builds the nodes that practice adds to the shared solo view: a side plate for use during play,
 * and a result panel with its buttons and best-score card. The side's name and the best score
 * appear in both places, so each `show` method writes to a pair of nodes and keeps them alike.
 */
#include "batting/practice/practice_view.h"

#include <fmt/format.h>

#include "batting/field/run_colors.h"

namespace tallowby {
namespace {

// Builds the whole card but returns only the text node, which stays empty until `showBestScore`
// fills it.
Text& addBestCard(Node& place) {
    Node& card = place.add<Panel>(wholeParent());
    card.add<Panel>({.at = {0, -46}, .size = {ResultView::kBesideSize.x - 36, 268}},
                    tileOf(rgb(0x2fbf62), 20))
        .add<Image>({.at = {0, 4}, .size = {330, 242}}, "modes/practice");
    // The picture tile spans -180 to 88 and this well 98 to 176, which leaves a gap of 10 between
    // them.
    Node& well =
        card.add<Panel>({.at = {0, 137}, .size = {ResultView::kBesideSize.x - 36, 78}}, theme::kWell);
    well.add<Image>({.at = {48, 0}, .size = {64, 64}, .anchor = anchor::kLeft}, "icons/trophy");
    return well.add<Text>({.at = {36, 0}, .size = {320, 56}}, "", theme::kNumber.sized(38));
}

}  // namespace

// Members are initialised in the order of their declaration, so `sidePlate` and `result` must stay
// declared ahead of the nodes that are added inside them.
PracticeView::PracticeView(Node& root, const SoloView& solo)
    : sidePlate(solo.addSidePlate("", ScorePanel::kSize.y)),
      playerFlag(sidePlate.add<Image>({.name = "playerFlag", .at = {-106, 0}, .size = {81, 54}})),
      sideText(sidePlate.add<Text>({.at = {46, -19}, .size = {200, 30}}, "",
                                   theme::kCaption.aligned(Align::Left))),
      bestScoreText(sidePlate.add<Text>({.name = "bestScoreText", .at = {46, 14}, .size = {200, 38}}, "",
                                        theme::kNumber.sized(26).aligned(Align::Left))),
      result(root, solo, {.panelName = "GameOverPanel", .prefix = "gameOver", .title = "INNINGS OVER"}),
      resultFlag(result.footer.add<Image>({.at = {-104, 0}, .size = {51, 34}})),
      resultSideText(result.footer.add<Text>({.at = {70, 0}, .size = {270, 40}}, "",
                                             theme::kLabel.aligned(Align::Left))),
      resultBestText(addBestCard(result.beside)),
      homeButton(result.addButton(0, "Button_MainMenu", 220, {theme::kBlueButton, "HOME", "icons/home"})),
      retryButton(result.addButton(1, "Button_Retry", 280, {theme::kGoldButton, "RETRY", "icons/retry"})),
      energyButton(addHudButton(
          solo.hud,
          {.name = "Active_EnergyFillPopUp", .at = {284, 148}, .anchor = anchor::kTopLeft, .hidden = true},
          "icons/energy")) {}

void PracticeView::showSide(Picture flag, const std::string& name, int overs) const {
    for (Image* image : {&playerFlag, &resultFlag}) image->setPicture(flag);
    // One over reads "1 over"; other counts, such as 2, take "overs".
    for (Text* text : {&sideText, &resultSideText})
        text->setText(fmt::format("{}  ·  {} {}", name, overs, overs == 1 ? "over" : "overs"));
}

void PracticeView::showBestScore(int best) const {
    for (Text* text : {&bestScoreText, &resultBestText}) text->setText(fmt::format("Best Score : {}", best));
}

}  // namespace tallowby
