/*
 * Builds the popup that states the target and the plate that counts it down, both sized by how
 * many figures the target uses. Runs always count, while balls and wickets count only above zero;
 * figureCount, addTiles and the addRow calls must agree on that. The layout is fixed at
 * construction, and showRemaining later changes only the texts.
 */
#include "batting/challenge/target_view.h"

#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kRowHeight = 38;
constexpr float kPlatePadding = 6;
constexpr Vec2 kTile{180, 170};
constexpr float kTilePitch = 200;

// Each comparison adds 0 or 1: a target of 30 runs in 12 balls with no wicket figure gives 1 + 1 +
// 0 = 2.
int figureCount(const ChallengesList& target) {
    return 1 + (target.ball > 0) + (target.wicket > 0);
}

/// A tile for each figure of the target, side by side.
void addTiles(Node& sheet, const ChallengesList& target) {
    // Centres the tiles around 0: three start at -200, 0 and 200, two at -100 and 100. A pitch of
    // 200 leaves 20 between tiles 180 wide.
    float x = -kTilePitch * static_cast<float>(figureCount(target) - 1) / 2;
    const auto addTile = [&](const char* icon, const std::string& figure, const char* unit) {
        Node& tile = sheet.add<Panel>({.at = {x, -60}, .size = kTile}, theme::kCard);
        tile.add<Image>({.at = {0, -48}, .size = {58, 58}}, icon);
        tile.add<Text>({.at = {0, 12}, .size = {160, 70}}, figure, theme::kDisplay.sized(56));
        tile.add<Text>({.at = {0, 58}, .size = {160, 28}}, unit, theme::kLabel.sized(20));
        x += kTilePitch;
    };
    addTile("icons/target", std::to_string(target.run), "RUNS");
    if (target.wicket > 0) addTile("icons/stumps", std::to_string(target.wicket), "WICKETS");
    if (target.ball > 0) addTile("icons/ball", oversText(target.ball), "OVERS");
}

}  // namespace

// Three rows make the plate 3 * 38 + 2 * 6 = 126 high. Members are initialised in the order the
// class declares them, so rowsShown_ must stay declared before the rows, whose addRow calls read
// and raise it.
TargetView::TargetView(Node& root, const SoloView& solo, const ChallengesList& target)
    : challengeTextPopup(root.add<Popup>({.name = "challengeTextPopup",
                                          .stretch = stretch::kBoth,
                                          .layer = solo_layer::kPrompts,
                                          .hidden = true},
                                         PopupLook{.size = {720, 440}, .title = "YOUR CHALLENGE"})),
      startButton(
          challengeTextPopup.body().add<Button>({.name = "StartGame", .at = {0, 148}, .size = {300, 84}},
                                                ButtonLook{theme::kGoldButton, "START", "icons/play"})),
      plate_(solo.addSidePlate("", kRowHeight * static_cast<float>(figureCount(target)) + 2 * kPlatePadding)),
      runs_(addRow("targetScore", "icons/target", "Target Runs", true)),
      balls_(addRow("targetBall", "icons/ball", "Overs", target.ball > 0)),
      wickets_(addRow("targetWicket", "icons/stumps", "Wickets", target.wicket > 0)) {
    Node& sheet = challengeTextPopup.body();
    addTiles(sheet, target);
    sheet.add<Text>({.name = "challengeText", .at = {0, 64}, .size = {660, 48}}, describeTarget(target),
                    theme::kHeading.sized(30));
    startButton.attach<Flourish>(Flourish::Pulse);
}

TargetView::Row TargetView::addRow(const std::string& name, const char* icon, const char* caption,
                                   bool shown) {
    // The middle of the next free row: 6 + 19 = 25 for the first, 63 for the second.
    const float y = kPlatePadding + kRowHeight * (static_cast<float>(rowsShown_) + 0.5f);
    // A hidden row adds 0, so the next one takes its place and no gap is left.
    rowsShown_ += shown;
    // A hidden row is still built, so that showRemaining can write to all three without asking
    // which are shown.
    Node& row = plate_.add({.name = name + "Obj",
                            .at = {0, y},
                            .size = {296, kRowHeight},
                            .anchor = anchor::kTop,
                            .hidden = !shown});
    row.add<Image>({.at = {-130, 0}, .size = {32, 32}}, icon);
    return {row.add<Text>({.name = name + "Caption", .at = {-18, 0}, .size = {176, 30}}, caption,
                          theme::kCaption.aligned(Align::Left)),
            row.add<Text>({.name = name + "Text", .at = {108, 0}, .size = {76, 38}}, "",
                          theme::kNumber.sized(30).aligned(Align::Right))};
}

void TargetView::showRemaining(const ChallengesList& remaining, bool underWay) const {
    runs_.value.setNumber(remaining.run);
    balls_.value.setText(oversText(remaining.ball));
    wickets_.value.setNumber(remaining.wicket);
    if (!underWay) return;
    runs_.caption.setText("Remaining   Runs");
    balls_.caption.setText("Remaining Over");
    wickets_.caption.setText("Remaining Wickets");
}

}  // namespace tallowby
