/*
 * Draws one bat as a tile whose whole face is a button, with an upgrade button of its own inside.
 * present() decides from the bat which parts are visible, and setSelected() adds the mark and the
 * wording of the status line. Clicks are left to whoever listens.
 */
#include "collection/screen/bat_tile.h"

#include "collection/looks/palette.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr double kBarSeconds = 0.4;
constexpr Vec2 kCardAt{0, 156};

BoxStyle tileStyle() {
    BoxStyle style = theme::kWell;
    style.radius = 22;
    style.border = 3;
    return style;
}

}  // namespace

// Greying is turned off because a locked tile is disabled as well. present() dims the card picture
// instead, and the rest keeps its colours.
BatTile::BatTile(const Place& place, int position)
    : Button(place, {.box = tileStyle(), .greysWhenDisabled = false}),
      cardImage(face().add<BatFace>(
          {.name = "cardImage", .at = kCardAt, .size = BatFace::kSize, .anchor = anchor::kTop},
          BatFaceNames{"batsImage", "lockObjects"})),
      status_(face().add<Text>({.at = {0, -36}, .size = {200, 34}, .anchor = anchor::kBottom}, "")),
      source_(face().add<Image>({.at = {0, -48}, .size = {92, 69}, .anchor = anchor::kBottom})),
      details_(face().add<BatDetails>(
          {.at = {0, -4}, .size = BatDetails::kSize, .anchor = anchor::kBottom, .pivot = anchor::kBottom},
          BatDetailsNames{.upgradeButton = "UpgradeBat:" + std::to_string(position)})),
      selectedObject(face().add<Panel>(wholeParent("selectedObject"), theme::kSelection)),
      upgradeBatParticle(add<Particles>(
          {.name = "upgradeBatParticle", .at = kCardAt, .size = {120, 180}, .anchor = anchor::kTop},
          palette::starBurst(36, 380))) {
    selectedObject.add<Image>({.at = {46, 54}, .size = {52, 52}, .anchor = anchor::kTopLeft},
                              "icons/tick_badge");
}

void BatTile::present(const Bat& bat) {
    // A locked bat cannot be selected, since its tile takes no clicks.
    setInteractable(!bat.isLock);
    cardImage.present(bat);
    cardImage.setDimmed(bat.isLock);
    details_.present(bat, kBarSeconds);
    // The rarity's number is used directly as the kind of bag, so the two numberings have to
    // agree. An unlocked bat gets an empty picture.
    source_.setPicture(bat.isLock ? palette::bag(static_cast<int>(bat.rarity())) : Picture());
    // Shown only for an unlocked bat without an active upgrade button. It has to come after
    // details_.present(), so that the button is judged by the new bat.
    status_.setActive(!bat.isLock && !upgradeButton().isActive());
}

void BatTile::setSelected(bool selected) {
    selectedObject.setActive(selected);
    status_.setText(selected ? "SELECTED" : "Tap to select");
    status_.setStyle(selected ? theme::kNumber.sized(25) : theme::kCaption);
}

void BatTile::celebrate() {
    upgradeBatParticle.play();
    tweens::shakeScale(cardImage, 0.6, 0.08f, 4);
}

// Rows are 48 apart and buttons 44 high: row 0 sits at y = 46 and row 1 at 94, with a gap of 4.
Button& BatTile::addDeveloperButton(std::string name, std::string label, int row) {
    return add<Button>({.name = std::move(name),
                        .at = {-46, 46 + 48 * static_cast<float>(row)},
                        .size = {64, 44},
                        .anchor = anchor::kTopRight},
                       ButtonLook{.box = theme::kRedButton, .label = std::move(label)});
}

}  // namespace tallowby
