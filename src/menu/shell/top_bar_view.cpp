/*
 * Lays out the top bar: the player's chip on the left, and energy, coins, diamonds and two buttons
 * on the right. Each group is measured from its own screen edge, so a wider screen only widens the
 * gap between them. The helpers build one piece each and return the widget that will later be
 * updated, which the view keeps as a reference.
 */
#include "menu/shell/top_bar_view.h"

#include "ui/screen_frame.h"

namespace tallowby {
namespace {

constexpr float kHeight = ScreenFrame::kTopBarHeight;
constexpr float kPillHeight = 50;

// Anchor and pivot are both on the left, so `x` is the distance between the parent's left edge and
// the widget's.
Place fromLeft(std::string name, float x, Vec2 size, float y = 0) {
    return {
        .name = std::move(name), .at = {x, y}, .size = size, .anchor = anchor::kLeft, .pivot = anchor::kLeft};
}

// Mirrors fromLeft(): `x` counts inward from the right edge and is negated for the placement. 20
// leaves a margin of 20, while the plus button's -4 lets it stick out by 4.
Place fromRight(std::string name, float x, Vec2 size) {
    return {.name = std::move(name),
            .at = {-x, 0},
            .size = size,
            .anchor = anchor::kRight,
            .pivot = anchor::kRight};
}

// With a stretch, the size is added to the parent's: 24 gives 12 more on each side, enough to push
// the solid band's border of 3 off the screen. Both bands start hidden until a variant is chosen.
Node& addBand(Node& bar, std::string name, const BoxStyle& style) {
    // Wider than the screen, so that only its lower edge shows.
    return bar.add<Panel>(
        {.name = std::move(name), .at = {0, -6}, .size = {24, 6}, .stretch = stretch::kBoth, .hidden = true},
        style);
}

constexpr BoxStyle kShadowBand{
    .top = theme::kInk.withAlpha(0.7f), .bottom = theme::kInk.withAlpha(0.02f), .radius = 0};
constexpr BoxStyle kSolidBand{.top = rgb(0x1a2f86),
                              .bottom = rgb(0x0e1b5c),
                              .radius = 0,
                              .border = 3,
                              .borderColor = rgb(0x3f65d8),
                              .shadow = 8};
constexpr BoxStyle kAvatarRing{
    .top = theme::kGold, .bottom = theme::kAmber, .radius = 18, .border = 3, .borderColor = theme::kInk};

Image& addAvatar(Button& chip) {
    // The pill starts at 30, behind the ring that covers 0 to 74, and ends at 300, the full width
    // of the chip.
    chip.face().add<Panel>(fromLeft({}, 30, {270, 62}), theme::kPill);
    return chip.face()
        .add<Panel>(fromLeft({}, 0, {74, 74}), kAvatarRing)
        .add<Image>({.name = "playerProfileImage", .size = {62, 62}});
}

// The badge spans 76 to 114 and so overlaps the start of the XP bar, which begins at 104.
Text& addLevelBadge(Node& chip) {
    return chip.add<Image>(fromLeft({}, 76, {38, 38}, 13), "icons/xp")
        .add<Text>({.name = "xpLevelValueText", .at = {0, 1}, .size = {30, 26}}, "", theme::kLabel.sized(18));
}

// Placed by its centre, unlike the fromLeft() widgets: at x = 10 and 60 wide, it runs from -20 to
// 40 and hangs out of the pill on the left.
Image& addPillIcon(Node& pill, std::string art, std::string name = {}) {
    return pill.add<Image>(
        {.name = std::move(name), .at = {10, 0}, .size = {60, 60}, .anchor = anchor::kLeft}, std::move(art));
}

// The width follows the pill: 176 for coins leaves 116, which the shift of 14 puts at 44 to 160,
// just clear of the icon's end at 40. The diamond pill of 146 gives 44 to 130 in the same way.
Text& addPillNumber(Node& pill, std::string name) {
    return pill.add<Text>(
        {.name = std::move(name), .at = {14, 0}, .size = {-60, 0}, .stretch = stretch::kBoth}, "",
        theme::kLabel.sized(27));
}

// Ends at 116, before the countdown, which takes 120 to 216. The plus begins at 222 in a pill of
// 264, so neither text has much room to grow.
Text& addEnergyCount(Node& pill) {
    addPillIcon(pill, "icons/energy");
    return pill.add<Text>(fromLeft("currentEnergyText", 36, {80, 40}), "", theme::kLabel.sized(27));
}

Node& addPlus(Node& pill) {
    Node& plus = pill.add<Panel>(fromRight("upperEnergyPlusPanelObject", -4, {46, 50}), theme::kGreenButton);
    plus.add<Image>({.at = {0, -3}, .size = {28, 28}}, "icons/plus");
    return plus;
}

}  // namespace

// Counted from the right edge, settings take 20 to 90, the trophy 100 to 170, diamonds 194 to 340,
// coins 376 to 552 and energy 590 to 854. The wider gaps beside the pills leave room for icons
// that hang out by 20. Moving or widening one piece means checking its neighbours by these sums.
TopBarView::TopBarView(Node& parent)
    : bar(parent.add(
          {.size = {0, kHeight}, .anchor = anchor::kTop, .pivot = anchor::kTop, .stretch = stretch::kWidth})),
      upperLevelObjectList{&addBand(bar, "upperLevelObjectList:0", kShadowBand),
                           &addBand(bar, "upperLevelObjectList:1", kSolidBand)},
      profileButton(bar.add<Button>(fromLeft("OpenProfileDataPanel", 20, {300, 74}))),
      playerProfileImage(addAvatar(profileButton)),
      playerNameText(profileButton.face().add<Text>(fromLeft("playerNameText", 84, {200, 28}, -15), "",
                                                    theme::kLabel.sized(21).aligned(Align::Left))),
      xpBarStatusImage(profileButton.face().add<ProgressBar>(fromLeft("xpBarStatusImage", 104, {176, 18}, 14),
                                                             theme::kSky)),
      xpLevelValueText(addLevelBadge(profileButton.face())),
      upperEnergyPanelObject(bar.add<Button>(fromRight("Button_OpenEnergyFillPopup", 590, {264, kPillHeight}),
                                             ButtonLook{.box = theme::kPill})),
      currentEnergyText(addEnergyCount(upperEnergyPanelObject.face())),
      energyTimeLeftText(upperEnergyPanelObject.face().add<Text>(
          fromLeft("energyTimeLeftText", 120, {96, 30}), "", theme::kCaption.sized(19))),
      upperEnergyPlusPanelObject(addPlus(upperEnergyPanelObject.face())),
      upperCoinPanelObject(
          bar.add<Panel>(fromRight("upperCoinPanelObject", 376, {176, kPillHeight}), theme::kPill)),
      coinIcon(addPillIcon(upperCoinPanelObject, "icons/coin", "coinsMainMenuEndPOint")),
      coinValueText(addPillNumber(upperCoinPanelObject, "coinValueText")),
      upperDiamondPanelObject(
          bar.add<Panel>(fromRight("upperDiamondPanelObject", 194, {146, kPillHeight}), theme::kPill)),
      diamondIcon(addPillIcon(upperDiamondPanelObject, "icons/diamond", "starEndPOint")),
      diamondsValueText(addPillNumber(upperDiamondPanelObject, "diamondsValueText")),
      leaderboardButton(bar.add<Button>(fromRight("OpenLeaderBoardPanel", 100, {70, 66}),
                                        ButtonLook{.box = theme::kBlueButton, .icon = "icons/trophy"})),
      settingsButton(bar.add<Button>(fromRight("OpenSettingPanel", 20, {70, 66}),
                                     ButtonLook{.box = theme::kBlueButton, .icon = "icons/settings"})) {}

// The figures are not clamped, so 7 energy with a maximum of 5 reads "7/5".
void TopBarView::showEnergy(int energy, int maxEnergy) const {
    currentEnergyText.setText(std::to_string(energy) + "/" + std::to_string(maxEnergy));
}

}  // namespace tallowby
