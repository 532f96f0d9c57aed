/*
 * Draws one player's card and the reel of faces that rolls while an opponent is sought. A card is
 * either cleared or presented with a name, level and portrait. The reel keeps no progress of its
 * own: each frame it works out both pictures from the clock.
 */
#include "menu/matchmaking/rival_card.h"

#include <cmath>

#include "engine/frame_time.h"
#include "player/displays/profile_widgets.h"

namespace tallowby {
namespace {

constexpr Vec2 kCardSize{320, 356};
constexpr double kFacesPerSecond = 5;

BoxStyle boxOf(Color color) {
    BoxStyle box = theme::kPanel;
    box.top = color;
    box.bottom = blend(color, theme::kInk, 0.6f);
    box.borderColor = blend(color, kWhite, 0.55f);
    box.lipColor = blend(color, theme::kInk, 0.8f);
    return box;
}

Text& addNamePlate(Node& card, std::string name) {
    return card.add<Panel>({.at = {0, 124}, .size = {284, 58}}, theme::kWell)
        .add<Text>({.name = std::move(name), .size = {264, 50}}, "", theme::kHeading);
}

}  // namespace

RivalCard::RivalCard(Node& parent, Vec2 at, const std::string& who, Color color)
    : card(parent.add<Panel>({.at = at, .size = kCardSize}, boxOf(color))),
      image(addPortrait(card, {.name = who + "Image", .at = {0, -38}, .size = {236, 236}})),
      nametext(addNamePlate(card, who + "Nametext")),
      XPLeveltext(addLevelStar(card, {.name = who + "XPLeveltext", .at = {-116, -140}, .size = {92, 92}})) {
    clear();
}

void RivalCard::present(const std::string& name, int level) {
    nametext.setText(name);
    XPLeveltext.setNumber(level);
    XPLeveltext.parent()->show();
    // A default face stands in until the caller sets the real picture, which may arrive later or
    // not at all.
    image.setPicture(playerDefaultImage(0));
    image.show();
}

void RivalCard::clear() {
    nametext.setText("");
    XPLeveltext.parent()->hide();
    image.hide();
}

AvatarReel::AvatarReel(const Place& place)
    : Node(place), leaving_(add<Image>(wholeParent())), coming_(add<Image>(wholeParent())) {
    // The two pictures slide past the reel's edges, so whatever lies outside has to be cut off.
    setClipsChildren(true);
}

void AvatarReel::onFrame() {
    // The whole part picks the face and the fraction its slide: 0.3 s gives 1.5, so face 1 has
    // dropped half the height while face 2 follows from above.
    const double turned = frameTime().real * kFacesPerSecond;
    const int face = static_cast<int>(std::fmod(turned, kAvatarCount));
    const float drop = static_cast<float>(turned - std::floor(turned)) * size().y;
    leaving_.setPicture(playerDefaultImage(face));
    leaving_.setPosition({0, drop});
    // Wraps round, so the last face is followed by face 0.
    coming_.setPicture(playerDefaultImage((face + 1) % kAvatarCount));
    coming_.setPosition({0, drop - size().y});
}

}  // namespace tallowby
