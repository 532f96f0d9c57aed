/*
 * Shows the selected bat beside its details on the pre-game panel and animates the energy spent on
 * a game. The constructor also alters the Play button it is handed, adding an energy icon to its
 * face and shifting its label; present() can then be called for a bat, and flyEnergy() when play
 * starts.
 */
#include "collection/screen/pre_game_bat_view.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr Vec2 kCardAt{-212, -4};
constexpr float kCardZoom = 1.44f;
constexpr float kDetailsZoom = 1.74f;
constexpr Vec2 kEnergySize{66, 66};

Image& addEnergySpot(Button& playButton) {
    Image& spot = playButton.face().add<Image>(
        {.name = "darkEnergyObj", .at = {-76, -4}, .size = kEnergySize, .anchor = anchor::kRight},
        "icons/energy");
    spot.setTint(rgb(0x9a6a3a));
    spot.add<Text>({.at = {36, 12}, .size = {30, 40}, .layer = 1}, "1", theme::kHeading);
    // The label moves left by half the icon's width, 33, to make room. The shift is relative, so a
    // second call on one button would move it again.
    playButton.label().setPosition(playButton.label().position() - Vec2{kEnergySize.x / 2, 0});
    return spot;
}

}  // namespace

PreGameBatView::PreGameBatView(Node& batArea, Button& play)
    : playButton(play),
      sheet(batArea.add<Panel>(wholeParent())),
      rays(sheet.add<palette::Rays>({.at = kCardAt, .size = {480, 480}}, kWhite)),
      cardImage(sheet.add<BatFace>({.name = "cardImage", .at = kCardAt, .size = BatFace::kSize * kCardZoom})),
      details(sheet.add<BatDetails>(
          {.at = {176, -22},
           .size = Vec2{BatDetails::kSize.x, BatDetails::kHeightWithoutButton} * kDetailsZoom},
          BatDetailsNames{})),
      darkEnergyObj(addEnergySpot(playButton)),
      energyObj(darkEnergyObj.add<Image>({.name = "energyObj", .size = kEnergySize, .hidden = true},
                                         "icons/energy")) {
    sheet.add<Text>({.at = {176, -196}, .size = {360, 52}}, "YOUR BAT", theme::kNumber.sized(42));
}

void PreGameBatView::present(const Bat& bat) const {
    rays.setColor(palette::colorOf(bat.rarity()));
    cardImage.present(bat);
    details.present(bat, 0.4);
    tweens::popIn(cardImage);
}

// The visible energy is a child of the dark icon: it jumps to the source's place on the canvas,
// then glides to its parent's origin, which puts it exactly over its twin. It has to be placed
// after show() and before the tween, which starts from wherever it stands.
JobHandle PreGameBatView::flyEnergy(const Node& source, double seconds, Callback landed) const {
    playButton.face().setGreyed(false);
    energyObj.show();
    energyObj.setCanvasPosition(source.canvasPosition());
    return tweens::move(energyObj, {}, {.seconds = seconds, .ease = Ease::InOutQuad}, std::move(landed));
}

}  // namespace tallowby
