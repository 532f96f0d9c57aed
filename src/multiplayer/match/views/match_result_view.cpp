/*
 * Builds the node tree of the result screen in its constructor, with the headings, prize, bag,
 * reward figures and button row hidden, and reveals them later. open shows the panels, decorate
 * marks the result, and the show methods add what was earned. These methods can be const because
 * they change nodes held by reference, not the view. State lives in the nodes: flyBagToPlayer
 * learns from noSlotNotice what showBag last put up.
 */
#include "multiplayer/match/views/match_result_view.h"

#include <fmt/core.h>

#include "backend/leaderboard/leader_board_in_game.h"
#include "batting/field/run_colors.h"
#include "batting/hud/announcer.h"
#include "collection/looks/palette.h"
#include "engine/tweens.h"
#include "multiplayer/match/views/layers.h"
#include "player/displays/wallet_pills.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

using namespace match_layer;

constexpr Vec2 kSheetAt{-236, 8};
constexpr Vec2 kSheet{756, 490};
constexpr Vec2 kBoardAt{388, 8};
constexpr float kColumnX = 212;
constexpr float kColumnY = -40;
constexpr float kButtonsY = 306;
// Spaces the tray's contents: XP stands at -95 + 30 = -65, coins at 95 + 44 = 139 and the bag at
// 190 + 84 = 274, in a tray that reaches 358 to either side.
constexpr float kTraySlot = 190;
// Brings the 320 by 240 badge down to 96 by 72, close to the height of the 68-high tray.
constexpr float kFlownBagScale = 0.3f;
constexpr int kOverConfetti = 1;

Node* addHeading(Node& sheet, std::string name, std::string text, const TextStyle& style) {
    return &sheet.add<Text>(
        {.name = std::move(name), .at = {0, -2}, .size = {600, 120}, .anchor = anchor::kTop, .hidden = true},
        std::move(text), style.sized(80));
}

Node& addColumn(Node& sheet, float x, Color color) {
    Node& column = sheet.add({.at = {x, kColumnY}});
    column.add<Panel>({.at = {0, 14}, .size = {292, 340}}, tileOf(color, 22));
    return column;
}

Text& addFinalScore(Node& column, std::string name) {
    return column.add<Panel>({.at = {0, 143}, .size = {264, 58}}, theme::kWell)
        .add<Text>({.name = std::move(name), .size = {240, 54}}, "", theme::kNumber.sized(44));
}

/// A figure with an icon on its left.
Text& addFigure(Node& parent, Place place, std::string icon, const TextStyle& style) {
    // Hidden whatever the caller's place says, until the value is known. The icon is a child of
    // the text, so it shows and moves with it; a 46-high text gets an icon of 52.9.
    place.hidden = true;
    auto& text = parent.add<Text>(place, "", style);
    const float side = place.size.y * 1.15f;
    text.add<Image>({.at = {-4, 0}, .size = {side, side}, .anchor = anchor::kLeft, .pivot = anchor::kRight},
                    std::move(icon));
    return text;
}

Text& addTrayFigure(Node& tray, std::string name, float x, std::string icon) {
    return addFigure(tray, {.name = std::move(name), .at = {x, 0}, .size = {124, 46}}, std::move(icon),
                     theme::kHeading.aligned(Align::Left));
}

Text& addPrize(Node& sheet) {
    auto& text =
        sheet.add<Text>({.name = "rewardCoinsText", .at = {0, 24}, .size = {190, 64}, .hidden = true}, "",
                        theme::kDisplay.sized(56));
    text.add<Image>({.at = {0, -96}, .size = {140, 140}}, "icons/coins");
    return text;
}

constexpr const char* kNoSlot = "No free bag slot";

Node& addNoSlotNotice(Node& badge) {
    auto& notice = badge.add<Panel>({.name = "noSlotNotice", .size = {284, 190}}, theme::kWell);
    notice.add<Image>({.at = {0, -42}, .size = {84, 84}}, "icons/warning");
    notice.add<Text>({.at = {0, 38}, .size = {260, 70}}, kNoSlot, theme::kHeading);
    return notice;
}

/// The notice's place in the tray, where the badge, at the size of a bag, would be too small to read.
Node& addTrayNoSlotNotice(Node& tray, Vec2 at) {
    auto& notice = tray.add({.name = "trayNoSlotNotice", .at = at, .size = {150, 60}, .hidden = true});
    notice.add<Image>({.at = {0, 0}, .size = {40, 40}, .anchor = anchor::kLeft, .pivot = anchor::kLeft},
                      "icons/warning");
    // From the centre of the 150-wide box the icon covers -75 to -35 and this text -31 to 75, so a
    // wider text would stick out.
    notice.add<Text>({.at = {22, 0}, .size = {106, 60}}, kNoSlot, theme::kLabel.sized(22).wrapped());
    return notice;
}

void popUp(Node& node) {
    node.show();
    tweens::popIn(node);
}

}  // namespace

// Members are initialised in the order of their declaration, and column must stay first because
// the rest is built inside it.
ResultColumn::ResultColumn(Node& sheet, const std::string& side, float x, Color color)
    : column(addColumn(sheet, x, color)),
      rays(
          addWinnerRays(column, {.name = side + "Rays", .at = {0, -40}, .size = {270, 270}, .hidden = true})),
      plate(column,
            {side + "NameGameoverText", side + "XpLevelText", side + "GameoverXPBarStatusImage",
             side + "GameoverImage"},
            PlayerPlate::Layout::Column),
      crown(column.add<Image>(
          {.name = side + "CrownObject", .at = {0, -132}, .size = {76, 76}, .hidden = true}, "icons/crown")),
      finalScoreText(addFinalScore(column, side + "FinalScoreText")) {
    crown.attach<Flourish>(Flourish::Sway);
}

void ResultColumn::show(const PlayerSummary& player, int runs) const {
    plate.show(player);
    finalScoreText.setText(fmt::format("{} Runs", runs));
}

// Sets both states, so a later call can take the crown away again. A draw passes false to both
// columns and leaves neither with rays or a crown.
void ResultColumn::setWinner(bool won) const {
    rays.setActive(won);
    crown.setActive(won);
    tweens::popIn(crown, 0.4);
}

// The order of the members matters: the tray comes before its figures, bagImageGameOver before its
// picture and notice, and playerRewardRef before trayNoSlotNotice, which takes its position.
// TopBarPanel hangs on the root, so showing GameOverPanel does not show it.
MatchResultView::MatchResultView(Node& root)
    : GameOverPanel(root.add<Curtain>(overlay("GameOverPanel", kResult))),
      TopBarPanel(root.add(overlay("TopBarPanel", kTopBar))),
      energyPill(addEnergyPill(TopBarPanel, {.at = {166, 44}, .anchor = anchor::kTopLeft})),
      sheet(GameOverPanel.add<Panel>({.at = kSheetAt, .size = kSheet, .layer = kOverConfetti})),
      player(sheet, "player", -kColumnX, rgb(0x2f7bf0)),
      opponent(sheet, "opponent", kColumnX, rgb(0xd92f4a)),
      headings{
          addHeading(sheet, "winTextHeading", "YOU WIN!", theme::kDisplay),
          addHeading(sheet, "drawTextHeading", "IT'S A DRAW", theme::kDisplay.colored(kWhite, theme::kSky)),
          addHeading(sheet, "loseTextHeading", "YOU LOSE",
                     theme::kDisplay.colored(rgb(0xffb3b0), theme::kRed))},
      versus(sheet.add<Image>({.at = {0, kColumnY}, .size = {124, 124}}, "icons/versus")),
      opponentLeftGameMessage(sheet.add<Text>(
          {.name = "opponentLeftGameMessage", .at = {kColumnX, -174}, .size = {270, 34}, .hidden = true},
          "Opponent left the match", theme::kLabel.sized(22))),
      tray(sheet.add<Panel>({.at = {0, 188}, .size = {kSheet.x - 40, 68}}, theme::kWell)),
      XpIncreaseText(addTrayFigure(tray, "XpIncreaseText", -kTraySlot / 2 + 30, "icons/xp")),
      coinsPaidText(addTrayFigure(tray, "coinsPaidText", kTraySlot / 2 + 44, "icons/coins")),
      playerRewardRef(tray.add({.name = "playerRewardRef", .at = {kTraySlot + 84, -2}})),
      rewardCoinsText(addPrize(sheet)),
      bagImageGameOver(
          sheet.add({.name = "bagImageGameOver", .at = {0, -50}, .size = {320, 240}, .hidden = true})),
      bagPicture(bagImageGameOver.add<Image>(wholeParent("bagPicture"))),
      noSlotNotice(addNoSlotNotice(bagImageGameOver)),
      trayNoSlotNotice(addTrayNoSlotNotice(tray, playerRewardRef.position())),
      winParticale(addConfettiRain(GameOverPanel, "winParticale")),
      buttonPanel(GameOverPanel.add(
          {.name = "buttonPanel", .at = {kSheetAt.x, kButtonsY}, .layer = kOverConfetti, .hidden = true})),
      button_MainMenu(buttonPanel.add<Button>({.name = "Button_MainMenu", .at = {-273, 0}, .size = {210, 80}},
                                              ButtonLook{theme::kBlueButton, "HOME", "icons/home"})) {
    GameOverPanel.setBlocksPointer(true);
    GameOverPanel.add<LeaderBoardInGame>(
        {.at = kBoardAt, .size = {LeaderBoardInGame::kSize.x, kSheet.y}, .layer = kOverConfetti},
        BoardMode::Multiplayer);
    addWalletPills(TopBarPanel, {.at = {-214, 44}, .anchor = anchor::kTopRight});
    tray.add<Text>({.at = {80, 0}, .size = {130, 34}, .anchor = anchor::kLeft}, "REWARDS",
                   theme::kLabel.colored(theme::kPale));
}

void MatchResultView::open(double buttonDelay) const {
    GameOverPanel.show();
    TopBarPanel.show();
    tweens::popIn(sheet);
    // The callback holds the row's node and not this view. Whatever else sits in the row, such as
    // the rematch button, stays unseen until then.
    buttonPanel.after(buttonDelay, [&row = buttonPanel] { popUp(row); });
}

// The enum's value is the index into headings, so the array must keep its order: a loss, at 2,
// finds YOU LOSE. An earlier heading is not hidden here; redecorate does that.
void MatchResultView::decorate(MatchResult result) const {
    popUp(*headings[static_cast<std::size_t>(result)]);
    player.setWinner(result == MatchResult::Win);
    opponent.setWinner(result == MatchResult::Loss);
    winParticale.setActive(result == MatchResult::Win);
    winParticale.play();
}

void MatchResultView::redecorate(MatchResult result) const {
    // Nothing remembers which heading is up, so all are hidden. Crowns, rays and confetti need no
    // reset, as decorate switches them both on and off.
    for (Node* heading : headings) heading->hide();
    decorate(result);
}

void MatchResultView::showXpGain(int xp) const {
    XpIncreaseText.setText(fmt::format("+{} XP", xp));
    XpIncreaseText.show();
    // One t drives both height and opacity: at 0.5 the text is 20 below its place and half opaque.
    // x is read back from the node, so the text keeps its slot.
    XpIncreaseText.tween({.seconds = 0.7, .ease = Ease::OutBack, .id = "UP"},
                         [&text = XpIncreaseText](float t) {
                             text.setPosition({text.position().x, mix(40.f, 0.f, t)});
                             text.setOpacity(t);
                         });
}

void MatchResultView::showPrize(bool shown) const {
    versus.setActive(!shown);
    shown ? popUp(rewardCoinsText) : rewardCoinsText.hide();
}

void MatchResultView::showCoinsPaid(int coins) const {
    coinsPaidText.setText(fmt::format("+{}", coins));
    popUp(coinsPaidText);
}

// Picture and notice share the badge, and exactly one is left active. The badge takes the middle,
// so versus goes; showPrize(false) belongs before this call, because it brings versus back.
void MatchResultView::showBag(std::optional<int> kind) const {
    if (kind) bagPicture.setPicture(palette::bag(*kind));
    bagPicture.setActive(kind.has_value());
    noSlotNotice.setActive(!kind);
    versus.hide();
    popUp(bagImageGameOver);
}

void MatchResultView::flyBagToPlayer(double seconds) const {
    popUp(versus);
    // The badge is a child of the sheet and its target a child of the tray, hence canvas
    // coordinates. Move and scale take equal time, so they end together.
    tweens::moveOnCanvas(bagImageGameOver, playerRewardRef.canvasPosition(), {.seconds = seconds});
    tweens::scale(bagImageGameOver, kFlownBagScale, {.seconds = seconds});
    // A real bag stays in the tray. Otherwise the badge gives way on landing to the tray's own
    // notice at the same place. showBag must have run before: noSlotNotice is active from
    // construction, so this path would be taken.
    if (!noSlotNotice.isActive()) return;
    bagImageGameOver.after(seconds, [&badge = bagImageGameOver, &notice = trayNoSlotNotice] {
        badge.hide();
        popUp(notice);
    });
}

}  // namespace tallowby
