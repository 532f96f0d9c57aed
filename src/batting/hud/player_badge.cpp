/*
 * Lays out a player's portrait, name, XP bar and level under a given parent and fills them from a
 * PlayerSummary. The layout picks the metrics at construction; show() then writes new values into
 * the same nodes and can be called again for another player. PlayerBadge wraps such a plate in a
 * button, and two small helpers add an icon button and a winner's rays.
 */
#include "batting/hud/player_badge.h"

#include "batting/hud/score_panel.h"
#include "player/displays/profile_widgets.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

struct PlateMetrics {
    Vec2 portraitAt;
    float portrait;
    Vec2 nameAt;
    float nameWidth;
    TextStyle nameStyle;
    Vec2 barAt;
    float barWidth;
};

PlateMetrics metricsOf(PlayerPlate::Layout layout) {
    switch (layout) {
        case PlayerPlate::Layout::Row:
            return {{-106, 0}, 76, {40, -19}, 196, theme::kLabel.aligned(Align::Left), {52, 19}, 166};
        // The bar is not a plain mirror image, because the level star hangs on its left end here
        // too: the bar spans -109 to 57 and the star reaches out to -133, within the name's -138
        // to 58.
        case PlayerPlate::Layout::MirroredRow:
            return {{106, 0}, 76, {-40, -19}, 196, theme::kLabel.aligned(Align::Right), {-26, 19}, 166};
        case PlayerPlate::Layout::Header:
            return {{-209, 0}, 94, {-22, -43}, 256, theme::kLabel.aligned(Align::Left), {192, -42}, 112};
        case PlayerPlate::Layout::MirroredHeader:
            return {{209, 0}, 94, {22, -43}, 256, theme::kLabel.aligned(Align::Right), {-172, -42}, 112};
        default: return {{0, -50}, 128, {0, 42}, 280, theme::kHeading, {12, 88}, 190};
    }
}

}  // namespace

// Read once: later changes to the profile or the wallet need a new call and another show().
PlayerSummary PlayerSummary::local() {
    const auto& profile = PlayerProfileManager::instance();
    const auto& wallet = EconomyManager::instance();
    return {profile.PlayerName(), wallet.level(), wallet.CompleteXPBarValue(), profile.PlayerImage()};
}

// Members are built in the order they are declared in: frame is taken from the image's parent, so
// addPortrait must put the image straight into a Panel, and level is added to xpBar.
PlayerPlate::PlayerPlate(Node& parent, const PlayerNodeNames& names, Layout layout)
    : image(addPortrait(parent, {.name = names.image,
                                 .at = metricsOf(layout).portraitAt,
                                 .size = Vec2{1, 1} * metricsOf(layout).portrait})),
      frame(static_cast<Panel&>(*image.parent())),
      name(parent.add<Text>(
          {.name = names.name, .at = metricsOf(layout).nameAt, .size = {metricsOf(layout).nameWidth, 40}}, "",
          metricsOf(layout).nameStyle)),
      xpBar(parent.add<ProgressBar>(
          {.name = names.xpBar, .at = metricsOf(layout).barAt, .size = {metricsOf(layout).barWidth, 20}},
          theme::kSky)),
      level(addLevelStar(
          xpBar,
          {.name = names.level, .at = {-2, -1}, .size = {44, 44}, .anchor = anchor::kLeft, .layer = 1})) {}

void PlayerPlate::show(const PlayerSummary& player) const {
    image.setPicture(player.picture);
    name.setText(player.name);
    xpBar.setValue(player.xpShare);
    level.setNumber(player.level);
}

PlayerBadge::PlayerBadge(const Place& place, const PlayerNodeNames& names, PlayerPlate::Layout layout)
    : Button(place), plate(face().add<Panel>(wholeParent(), kHudPlate), names, layout) {}

// The size in the caller's place is overwritten; its other fields are kept.
Button& addHudButton(Node& parent, Place place, std::string icon) {
    place.size = {68, 68};
    return parent.add<Button>(place, ButtonLook{.box = theme::kBlueButton, .icon = std::move(icon)});
}

Image& addWinnerRays(Node& parent, const Place& place) {
    return addSunburst(parent, place, rgb(0xbfe8ff));
}

}  // namespace tallowby
