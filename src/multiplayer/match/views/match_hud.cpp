/*
 * Builds the frame of a running match and animates the change of turn. Everything hangs on one
 * full-screen layer: a card for each side, the home button, two banners and the plate that names
 * the starter. The two banners trade places at each call of raiseBanner, one sliding up as the
 * other sinks. The methods are const because the members are references: they change the nodes and
 * not the struct.
 */
#include "multiplayer/match/views/match_hud.h"

#include "batting/field/run_colors.h"
#include "engine/tweens.h"
#include "multiplayer/match/views/layers.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kCardX = 286;
constexpr float kCardY = 74;

/// The banners stand below a line this far above the foot of the screen.
constexpr float kBannerLine = 58;
constexpr float kBannerUp = 20;
// Offsets count downwards from the banner line. At 100 a banner sits 42 below the foot of the
// screen, out of sight, and at 20 it sits 38 above it.
constexpr float kBannerDown = 100;
/// Under the batsman, and clear of the window bars.
constexpr float kBannerX = -468;
constexpr Tween kBannerSlide{.seconds = 0.8, .ease = Ease::OutCubic};

constexpr double kStarterSeconds = 3.6;

SideCard& addCard(Node& layer, Side side) {
    const bool own = side == Side::Player;
    return layer.add<SideCard>({.name = own ? "Button_OpenPlayerCardPanel" : "Button_OpenOpponentCardPanel",
                                .at = {own ? -kCardX : kCardX, kCardY},
                                .size = SideCard::kSize,
                                .anchor = anchor::kTop},
                               side);
}

Node& addBanner(Node& layer, std::string name, std::string text, std::string icon, Color color) {
    BoxStyle style = tileOf(color, 30);
    style.gloss = 0.22f;
    // The outer node stays fixed on the banner line and the panel moves inside it, so the slides
    // need only the two offsets above.
    auto& banner =
        layer.add({.at = {kBannerX, -kBannerLine}, .anchor = anchor::kBottom})
            .add<Panel>({.name = std::move(name), .at = {0, kBannerDown}, .size = {316, 60}, .hidden = true},
                        style);
    banner.add<Image>({.at = {28, -4}, .size = {62, 62}, .anchor = anchor::kLeft}, std::move(icon))
        .attach<Flourish>(Flourish::Sway);
    banner.add<Text>({.at = {24, -1}, .size = {240, 50}}, std::move(text), theme::kHeading);
    return banner;
}

Text& addStarterText(Node& layer) {
    auto& plate = layer.add<Panel>(
        {.name = "whosTurnFirstObj", .at = {0, -172}, .size = {560, 68}, .hidden = true}, kHudPlate);
    return plate.add<Text>({.name = "whosTurnFirstText", .size = {520, 56}}, "", theme::kNumber.sized(38));
}

}  // namespace

// Members are initialised in the order of their declaration. The layer has to come first, since
// the others are added to it, and whosTurnFirstText has to precede whosTurnFirstObj, which is
// looked up as its parent.
MatchHud::MatchHud(Node& root)
    : layer(root.add({.stretch = stretch::kBoth, .layer = match_layer::kHud})),
      player(addCard(layer, Side::Player)),
      opponent(addCard(layer, Side::Opponent)),
      homeButton(addHudButton(
          layer, {.name = "Button_IngameHome", .at = {46, 46}, .anchor = anchor::kTopLeft}, "icons/home")),
      myTurnNotifier(addBanner(layer, "myTurnNotifier", "YOUR TURN", "icons/bat", theme::kGreen)),
      opponentTurnNotifier(
          addBanner(layer, "opponentTurnNotifier", "OPPONENT'S TURN", "icons/helmet", theme::kRed)),
      whosTurnFirstText(addStarterText(layer)),
      whosTurnFirstObj(*whosTurnFirstText.parent()) {
    layer.add<Image>({.at = {0, kCardY}, .size = {76, 76}, .anchor = anchor::kTop}, "icons/versus");
}

void MatchHud::lightUp(Side side) const {
    player.setBatting(side == Side::Player);
    opponent.setBatting(side == Side::Opponent);
}

void MatchHud::raiseBanner(Side side) const {
    Node& coming = side == Side::Player ? myTurnNotifier : opponentTurnNotifier;
    Node& going = side == Side::Player ? opponentTurnNotifier : myTurnNotifier;
    // Shown before it moves, because a banner is hidden while it is away.
    coming.show();
    tweens::move(coming, {0, kBannerUp}, kBannerSlide);
    // Hidden only once the slide is over, or it would vanish at once. The capture refers to the
    // node itself, not to the local name, so it holds after this method has returned.
    tweens::move(going, {0, kBannerDown}, kBannerSlide, [&going] { going.hide(); });
}

void MatchHud::announceStarter() const {
    Node& plate = whosTurnFirstObj;
    plate.show();
    tweens::popIn(plate);
    // The plate stands for 3.6 seconds and then fades for 0.4, so it is gone after 4 seconds. It
    // is hidden at the end of the fade.
    plate.after(kStarterSeconds,
                [&plate] { tweens::fade(plate, 0, {.seconds = 0.4}, [&plate] { plate.hide(); }); });
}

}  // namespace tallowby
