/*
 * Builds the panel that describes a bag and offers the ways to open it, and later changes only its
 * texts, pictures and visibility. describe() fills in what depends on the kind, offer() picks the
 * buttons for the state, and setTime() updates the timer. The view decides nothing about payment
 * or ads; its owner listens to the buttons and shows or hides the video button itself.
 */
#include "collection/slots/bag_details_view.h"

#include <fmt/core.h>

#include "collection/bags/bag_draw.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr std::array<const char*, kBagKinds> kKindNames{"Common", "Rare", "Epic"};
constexpr Vec2 kBagAt{-236, -62};
constexpr Vec2 kButtonSize{330, 96};
constexpr Vec2 kLeftButton{-180, 178};
constexpr Vec2 kRightButton{180, 178};

// Columns stand 152 apart and a well is 142 wide, which leaves a gap of 10: columns 0, 1 and 2 are
// centred on -2, 150 and 302. The returned text starts empty and is filled by describe().
Text& addReward(Node& body, int column, std::string name, const char* icon) {
    Node& well = body.add<Panel>({.at = {-2 + 152 * static_cast<float>(column), -98}, .size = {142, 144}},
                                 theme::kWell);
    well.add<Image>({.at = {0, -22}, .size = {84, 84}}, icon);
    return well.add<Text>({.name = std::move(name), .at = {0, 46}, .size = {128, 32}}, "");
}

/// A button with a heading, and beneath it an icon and a figure.
Button& addOffer(Node& body, std::string name, Vec2 at, const BoxStyle& box, const char* heading,
                 const char* icon) {
    Button& button =
        body.add<Button>({.name = std::move(name), .at = at, .size = kButtonSize}, ButtonLook{.box = box});
    button.face().add<Image>({.at = {52, -4}, .size = {60, 60}, .anchor = anchor::kLeft}, icon);
    button.face().add<Text>({.at = {34, -22}, .size = {226, 34}}, heading, theme::kLabel.sized(25));
    return button;
}

Text& addFigure(Button& offer, std::string name) {
    return offer.face().add<Text>({.name = std::move(name), .at = {34, 13}, .size = {226, 38}}, "",
                                  theme::kHeading);
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order written here.
// The popup must therefore stay declared first, as the rest is added to its body, and a button
// must stay ahead of the figure placed on its face.
BagDetailsView::BagDetailsView(Node& layer)
    : bagRewardsDetailsPanel(layer.add<Popup>(
          wholeParent("bagRewardsDetailsPanel", true),
          PopupLook{.size = {820, 520}, .title = "Kit Bag", .closeButton = "Close_DetailsPanel"})),
      rays(bagRewardsDetailsPanel.body().add<palette::Rays>({.at = kBagAt, .size = {340, 340}}, kWhite)),
      bagImage_BRD(bagRewardsDetailsPanel.body().add<Image>(
          {.name = "bagImage_BRD", .at = kBagAt, .size = {272, 204}})),
      rewardCoinText(addReward(bagRewardsDetailsPanel.body(), 0, "rewardCoinText", "icons/coins")),
      rewardDiamondText(addReward(bagRewardsDetailsPanel.body(), 1, "rewardDiamondText", "icons/diamonds")),
      rewardCardsText(addReward(bagRewardsDetailsPanel.body(), 2, "rewardCardsText", "icons/cards")),
      rewardNoteText(bagRewardsDetailsPanel.body().add<Text>(
          {.name = "rewardNoteText", .at = {150, 22}, .size = {440, 76}}, "", theme::kBody)),
      unlockingTakesText(bagRewardsDetailsPanel.body().add<Text>(
          {.name = "unlockingTakesText", .at = {0, 94}, .size = {700, 40}}, "", theme::kNumber.sized(29))),
      warningText(bagRewardsDetailsPanel.body().add<Text>(
          {.name = "warningText", .at = kLeftButton, .size = kButtonSize}, "Another bag is already unlocking",
          theme::kBody.sized(25).colored(theme::kGold))),
      unlockBagButton(addOffer(bagRewardsDetailsPanel.body(), "UnlockBag", kLeftButton, theme::kGoldButton,
                               "START UNLOCK", "icons/clock")),
      bagUnlockTime(addFigure(unlockBagButton, "bagUnlockTime")),
      videoOpenNowButton(bagRewardsDetailsPanel.body().add<Button>(
          {.name = "WatchAd_ReduceTime", .at = kLeftButton, .size = kButtonSize},
          ButtonLook{
              .box = theme::kPurpleButton, .label = "Skip 1 hour", .icon = "icons/video", .labelSize = 32})),
      diamondOpenNowButton(addOffer(bagRewardsDetailsPanel.body(), "BagReadyToOpen", kRightButton,
                                    theme::kGreenButton, "OPEN NOW", "icons/diamond")),
      diamondValueforOpenBagText(addFigure(diamondOpenNowButton, "diamondValueforOpenBagText")),
      withoutDiamondOpenNowButton(bagRewardsDetailsPanel.body().add<Button>(
          {.name = "BagOpen", .at = {0, kLeftButton.y}, .size = kButtonSize},
          ButtonLook{.box = theme::kGoldButton, .label = "OPEN"})) {
    bagRewardsDetailsPanel.title().setName("bagNameText");
    bagImage_BRD.attach<Flourish>(Flourish::Bob, 5.f, 2.4f);
    withoutDiamondOpenNowButton.attach<Flourish>(Flourish::Pulse);
}

// The coin and diamond limits come from the configuration passed in, but the number of cards comes
// from the bagContainCards table, so the two sources must agree on what a kind is.
void BagDetailsView::describe(int bagKind, const BagKindConfig& config) const {
    // at() throws for a kind outside the names, before the unchecked indexing further down is
    // reached.
    bagRewardsDetailsPanel.title().setText(fmt::format("{} Bag", kKindNames.at(bagKind)));
    rays.setColor(palette::colorOfBag(bagKind));
    bagImage_BRD.setPicture(palette::bag(bagKind));
    rewardCoinText.setText(fmt::format("Upto {}", config.bagRewardCoinMax));
    rewardDiamondText.setText(fmt::format("Upto {}", config.bagRewardDiamondMax));
    rewardCardsText.setText(fmt::format("x{}", bagContainCards[bagKind].batCardsvalue));
    rewardNoteText.setText(fmt::format("Great chance to find a \n{} card!", kKindNames[bagKind]));
}

// The unlock button, the warning and the video button share the left-hand place, so at most one
// may be visible. A locked bag shows the unlock button, or the warning if another bag is
// unlocking; an unlocking bag leaves the place to the video, which the owner controls. A ready bag
// has the single centred OPEN button.
void BagDetailsView::offer(BagState state, bool anotherIsUnlocking) const {
    const bool locked = state == BagState::Locked;
    unlockBagButton.setActive(locked && !anotherIsUnlocking);
    warningText.setActive(locked && anotherIsUnlocking);
    unlockingTakesText.setActive(state == BagState::Unlocking);
    // This holds for an empty slot too, but BagData closes the panel for a slot without
    // configuration and does not get as far as calling offer().
    diamondOpenNowButton.setActive(state != BagState::Ready);
    withoutDiamondOpenNowButton.setActive(state == BagState::Ready);
}

// The same time goes to both places, because offer() decides which is seen: for a locked bag it is
// the duration on the unlock button, for an unlocking one the time left in the line above the
// buttons.
void BagDetailsView::setTime(const std::string& time) const {
    bagUnlockTime.setText(time);
    unlockingTakesText.setText("Unlocking Takes : " + time);
}

}  // namespace tallowby
