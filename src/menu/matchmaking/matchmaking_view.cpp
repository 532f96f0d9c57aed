/*
 * Lays out the search screen and switches it between its states: rematch announced, searching,
 * stopped, nobody found and opponent found. The constructor builds every node once, and the show
 * methods then only toggle, retitle and animate them. Searching resets what an earlier result left
 * visible. Both results start from the stopped state and change what differs, so a node added for
 * the search has to be hidden there.
 */
#include "menu/matchmaking/matchmaking_view.h"

#include "collection/looks/palette.h"
#include "engine/tweens.h"
#include "menu/home/main_panel_view.h"
#include "player/displays/profile_widgets.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kCardAt{350, 14};
constexpr Vec2 kVersusAt{0, -20};
constexpr float kFootY = 256;
constexpr float kSlideIn = 700;

Node& addStage(Node& panel) {
    addMenuStadium(panel);
    panel.add<Shade>(wholeParent(), theme::kShade.withAlpha(0.55f));
    Node& stage = panel.add({});
    addSunburst(stage, {.at = kVersusAt, .size = {720, 720}}, theme::kSky);
    return stage;
}

Node& addPill(Node& stage, float y, Vec2 size, std::string icon) {
    Node& pill = stage.add<Panel>({.at = {0, y}, .size = size, .hidden = true}, theme::kPill);
    // The icon is sized from the pill's height: a pill 64 high gets a 48 icon centred 34 from its
    // left edge, which leaves 8 above and below.
    pill.add<Image>({.at = {size.y / 2 + 2, 0}, .size = {size.y - 16, size.y - 16}, .anchor = anchor::kLeft},
                    std::move(icon));
    return pill;
}

// Fits the text beside the icon. In the 290 by 64 clock it is 210 by 56 and sits 24 right of
// centre, so it begins 6 past the icon and ends 16 short of the right edge.
Text& addPillText(Node& pill, std::string name, const TextStyle& style, std::string text = {}) {
    const Vec2 size = pill.size();
    return pill.add<Text>(
        {.name = std::move(name), .at = {size.y / 2 - 8, 0}, .size = size - Vec2{size.y + 16, 8}},
        std::move(text), style);
}

// The mark is a sibling of the portrait, not its child, so it can show while the portrait is
// hidden.
Node& addNobodyMark(const Image& portrait) {
    Node& mark = portrait.parent()->add<Panel>({.size = portrait.size()}, theme::kWell);
    mark.add<Text>({.size = portrait.size()}, "?", theme::kDisplay.sized(150));
    return mark;
}

Node& addVersus(Node& stage) {
    Node& versus = stage.add({.at = kVersusAt});
    versus.add<Image>({.size = {230, 230}}, "icons/versus").attach<Flourish>(Flourish::Pulse, 0.05f, 0.9f);
    versus.add<Text>({.at = {0, 6}, .size = {200, 120}}, "VS",
                     theme::kDisplay.sized(92).colored(kWhite, theme::kPale));
    return versus;
}

void slideIn(Node& card, Vec2 home) {
    // Starts the card beyond its own side, judged by the sign of its home: 350 starts at 1050, and
    // -350 at -1050.
    card.setPosition(home + Vec2{home.x > 0 ? kSlideIn : -kSlideIn, 0});
    tweens::move(card, home, {.seconds = 0.45, .ease = Ease::OutBack});
}

}  // namespace

// Members are built in the order of their declaration, and some hang from earlier ones: the reel,
// the hint and the nobody mark need the opponent's card, and each pill text needs its pill. The
// clock, the refund message and the pot share the foot of the stage, so showing one goes with
// hiding the others.
MatchmakingView::MatchmakingView(Node& panel)
    : stage(addStage(panel)),
      title(stage.add<Text>({.at = {0, -226}, .size = {820, 76}}, "", theme::kDisplay.sized(54))),
      overPill(addPill(stage, -156, {176, 48}, "icons/ball")),
      overtext(addPillText(overPill, "overtext", theme::kLabel.sized(26))),
      player(stage, {-kCardAt.x, kCardAt.y}, "player", rgb(0x2f86f6)),
      opponent(stage, kCardAt, "opponent", rgb(0xea3d4f)),
      scrollImage(opponent.image.parent()->add<AvatarReel>(
          {.name = "scrollImage", .size = opponent.image.size(), .layer = 1, .hidden = true})),
      searchingHint(
          opponent.nametext.parent()->add<Text>(wholeParent(), "Searching...", theme::kCaption.sized(28))),
      nobodyMark(addNobodyMark(opponent.image)),
      versus(addVersus(stage)),
      clock(addPill(stage, kFootY - 10, {290, 64}, "icons/clock")),
      playerNotFoundtext(addPillText(clock, "playerNotFoundtext", theme::kNumber.sized(36))),
      playerNotFoundLabelObject(addPill(stage, kFootY, {560, 64}, "icons/warning")),
      notetext(stage.add<Text>({.name = "notetext", .at = {0, 312}, .size = {1000, 34}, .hidden = true},
                               "Your entry fee and energy come back if nobody turns up.", theme::kLabel)),
      pot(stage.add<FeePot>({.at = {0, kFootY}, .hidden = true}, kCardAt.x)),
      matchParticle(stage.add<Particles>({.name = "matchParticle", .at = kCardAt, .size = {200, 200}},
                                         palette::starBurst(40, 620))),
      backSearchButton(stage.add<Button>(
          {.name = "Button_BackTOLobby", .at = {-570, -232}, .size = {84, 64}, .hidden = true},
          ButtonLook{.box = theme::kBlueButton, .icon = "icons/back"})) {
    addPillText(playerNotFoundLabelObject, "playerNotFoundLabelObject", theme::kLabel.sized(27),
                "Your entry fee and energy are back.");
}

void MatchmakingView::announceRematch() {
    title.setText("REMATCH!");
    tweens::popIn(title);
    // Hidden cards are also the sign by which showSearching recognises a rematch.
    player.card.hide();
    opponent.card.hide();
}

void MatchmakingView::showSearching() {
    // A rematch, whose cards are still hidden, keeps its own title.
    if (player.card.isActive()) title.setText("FINDING AN OPPONENT");
    // Empties the card before it is shown, so that a former opponent does not appear under the
    // reel.
    opponent.clear();
    for (Node* node : std::initializer_list<Node*>{&player.card, &opponent.card, &overPill, &scrollImage,
                                                   &searchingHint, &clock, &notetext}) {
        node->show();
    }
    for (Node* node : std::initializer_list<Node*>{&nobodyMark, &playerNotFoundLabelObject, &pot})
        node->hide();
    slideIn(player.card, {-kCardAt.x, kCardAt.y});
    slideIn(opponent.card, kCardAt);
    tweens::popIn(versus, 0.2);
}

// The common end of a search. It assumes that nobody was found, so showFound has to take the mark
// away again.
void MatchmakingView::showStopped() {
    title.setText("SEARCH ENDED");
    scrollImage.hide();
    searchingHint.hide();
    nobodyMark.show();
    clock.hide();
    notetext.hide();
}

void MatchmakingView::showNobodyFound() {
    showStopped();
    title.setText("NO PLAYER FOUND");
    playerNotFoundLabelObject.show();
    tweens::popIn(playerNotFoundLabelObject);
}

// The caller fills the opponent's card first, because stopping the reel uncovers the portrait
// beneath it.
void MatchmakingView::showFound(int entryFee) {
    showStopped();
    nobodyMark.hide();
    title.setText("GAME ON!");
    tweens::popIn(title);
    tweens::shakeScale(opponent.card, 0.6, 0.12f, 6);
    matchParticle.play();
    pot.pour(entryFee);
}

}  // namespace tallowby
