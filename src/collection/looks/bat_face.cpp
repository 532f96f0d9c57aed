/*
 * Builds the card's nodes once, scaled by the width of its place, and swaps their content for each
 * bat. The rarity picks both the frame picture and the colour of the type label, while the lock
 * follows the bat's isLock. Tints are kept apart from this: present() sets none, so a card reused
 * for another bat needs its own call of setDimmed().
 */
#include "collection/looks/bat_face.h"

#include "collection/looks/palette.h"

namespace tallowby {
namespace {

/// Toe up and leaning, as if raised for a century.
constexpr float kBatDegrees = 208;
constexpr Color kDimmed = rgb(0x8892c4);

// The label has only a top colour, the rarity's colour blended with black at 0.3, so that it
// differs from the plain rarity colour.
BoxStyle labelStyle(Color color) {
    return {.top = blend(color, kBlack, 0.3f),
            .radius = 14,
            .border = 2.5f,
            .borderColor = theme::kInk,
            .gloss = 0.15f};
}

}  // namespace

BatFace::BatFace(const Place& place, const BatFaceNames& names)
    : Image(place),
      zoom_(place.size.x / kSize.x),
      batImage(add<Image>({.name = names.bat, .at = Vec2{0, -27} * zoom_, .size = Vec2{45, 222} * zoom_})),
      batTypeLabelImage(add<Panel>(
          {.name = "batTypeLabelImage", .at = Vec2{36, 76} * zoom_, .size = Vec2{108, 27} * zoom_})),
      batTypeText(batTypeLabelImage.add<Text>({.name = "batTypeText", .size = Vec2{96, 24} * zoom_}, "",
                                              theme::kLabel.sized(17 * zoom_))),
      batNameText(
          add<Text>({.name = "batNameText", .at = Vec2{0, 113} * zoom_, .size = Vec2{180, 42} * zoom_}, "",
                    theme::kHeading.sized(29 * zoom_))),
      lockObject(add<Image>({.name = names.lock, .at = Vec2{-62, -96} * zoom_, .size = Vec2{52, 52} * zoom_},
                            "icons/lock")) {
    batImage.setRotation(kBatDegrees);
}

void BatFace::present(const Bat& bat) {
    setPicture(palette::cardFace(bat.rarity()));
    batImage.setPicture(bat.batImage);
    batTypeLabelImage.setStyle(labelStyle(palette::colorOf(bat.rarity())));
    batTypeText.setText(bat.batType);
    batNameText.setText(bat.batName);
    lockObject.setActive(bat.isLock);
}

// Only the frame and the bat are tinted. The bat's tint is blended towards white so that it stands
// out from the frame, and the label, texts and lock keep their colours.
void BatFace::setDimmed(bool dimmed) {
    setTint(dimmed ? kDimmed : kWhite);
    batImage.setTint(dimmed ? blend(kDimmed, kWhite, 0.4f) : kWhite);
}

}  // namespace tallowby
