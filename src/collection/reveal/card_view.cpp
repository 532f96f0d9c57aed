/*
 * Builds one revealed card and runs its motions, from flying out of the bag to lying among the
 * others. The constructor fills either the coin or diamond face or the bat face with its details
 * sheet, and the card's back lies over whichever it is. flyOut() moves the whole node while
 * turnOver() narrows CardImage alone, so flight and turn can run at once. The contents change only
 * at the instant when the card is edge-on. There flyOut() runs the caller's callback and then
 * land(), which uncovers the face, the light and the sheet.
 */
#include "collection/reveal/card_view.h"

#include "engine/tweens.h"
#include "ui/flourish.h"
#include "ui/popup.h"

namespace tallowby {
namespace {

// Face and details grow by the same factor, and deal() divides by it again, so a card laid out
// among the others is back at BatFace::kSize.
constexpr float kZoom = 1.2f;
constexpr Vec2 kCardSize = BatFace::kSize * kZoom;
constexpr Vec2 kDetailsSize = BatDetails::kSize * kZoom;
constexpr Vec2 kSheetMargins{16, 14};
// Where the top of the details sheet is.
constexpr Vec2 kSheetBeside{296, -110};
// Used by deal(), where neighbouring cards leave no room beside a card for its sheet.
constexpr Vec2 kSheetBelow{0, 186};
constexpr float kBelowScreen = 675;
// A card lies face up, with its details beside it, before the bag takes the next tap.
constexpr double kFlightSeconds = 0.3;
// Counted from take-off. The card is edge-on at 0.1 + 0.09 = 0.19 s, still within the 0.3 s
// flight, and back at full width 0.18 s later, at 0.37 s.
constexpr double kTurnDelay = 0.1;
constexpr double kHalfTurnSeconds = 0.09;

constexpr BoxStyle kCountBadge{.top = rgb(0xff6b68),
                               .bottom = rgb(0xdd2f3d),
                               .radius = 28,
                               .border = 4,
                               .borderColor = theme::kInk,
                               .gloss = 0.2f};

// The position keeps the button names of several cards apart: the card at position 2 gets
// "UpgradeBat:2".
BatDetailsNames detailsNames(int position) {
    return {.cardCount = "currentCardText",
            .cardBar = "totalCardsCount",
            .statBars = {"sixValue", "reduceStumpsHit", "reducecatches"},
            .previewBars = {"sixUpgradeValue", "reduceStumpsHitUpgrade", "reducecatchesUpgrade"},
            .price = "upgradeCoinText",
            .upgradeButton = "UpgradeBat:" + std::to_string(position)};
}

Text& addCountBadge(Node& face) {
    Node& badge =
        face.add<Panel>({.at = {-32, 22}, .size = {88, 56}, .anchor = anchor::kTopRight}, kCountBadge);
    badge.setRotation(8);
    return badge.add<Text>({.name = "batCardCounterText", .size = {74, 46}}, "", theme::kHeading.sized(35));
}

Node& addUnlockedBanner(Node& card) {
    Node& banner = card.add({.name = "unlockedBanner", .at = {0, 26}, .hidden = true});
    addRibbon(banner, {.size = {284, 56}}, "NEW BAT!").setStyle(theme::kTitle.sized(27));
    banner.setRotation(-7);
    return banner;
}

}  // namespace

// What differs between the coin, diamond and replacement faces: two node names and two pictures.
// The pointers own nothing, and string literals are passed for them.
struct CardView::CurrencyLook {
    const char* name;
    const char* textName;
    const char* face;
    const char* icon;
};

// Members are initialised in the order in which the class declares them, not in the order of this
// list. Many are children of earlier ones, such as details_ of sheet_ and valueText_ of
// currencyFace_, so a parent must stay declared before its children. The same order stacks the
// layers.
CardView::CardView(const Place& place, int position, const CardDataStore& card)
    : Node(place),
      light_(add<palette::Rays>({.size = {760, 760}}, theme::kGold)),
      flashParticle(
          add<Particles>({.name = "flashParticle", .size = kCardSize * 0.8f}, palette::starBurst(44, 620))),
      sheet_(add<Panel>({.pivot = anchor::kTop}, theme::kWell)),
      details_(sheet_.add<BatDetails>(
          {.at = {0, 8}, .size = kDetailsSize, .anchor = anchor::kTop, .pivot = anchor::kTop},
          detailsNames(position))),
      CardImage(add({.name = "CardImage", .size = kCardSize})),
      currencyFace_(CardImage.add<Image>(wholeParent({}, true))),
      currencyIcon_(currencyFace_.add<Image>({.at = {0, -30}, .size = {190, 190}})),
      valueText_(currencyFace_.add<Text>({.at = {0, 135}, .size = {210, 56}}, "", theme::kTitle)),
      batFace_(CardImage.add<BatFace>({.name = "replaceCardDataObj", .size = kCardSize})),
      batCardCounterText(addCountBadge(batFace_)),
      back_(CardImage.add<Image>(wholeParent(), "cards/back")),
      creditedMark_(add<Image>({.at = {-106, -156}, .size = {68, 68}, .hidden = true}, "icons/tick_badge")),
      unlockedBanner_(addUnlockedBanner(*this)),
      confetti_(add<Particles>({.size = {160, 60}}, palette::confetti(80))) {
    setSize(kCardSize);
    currencyIcon_.attach<Flourish>(Flourish::Pulse, 0.05f, 1.6f);
    const std::string value = std::to_string(card.value());
    // A coin or diamond card of 50 reads "+ 50", and a bat card of 3 reads "x3". Only the bat card
    // keeps its sheet, because showCurrency() hides it.
    switch (card.cardState()) {
        case CardState::COIN:
            showCurrency({"cardStateObject:0", "coinValueText", "cards/coins", "icons/coins"}, "+ " + value);
            break;
        case CardState::DIAMOND:
            showCurrency({"cardStateObject:1", "diamondValueText", "cards/diamonds", "icons/diamonds"},
                         "+ " + value);
            light_.setColor(theme::kSky);
            break;
        case CardState::BATCARD:
            sheet_.setName("cardStateObject:2");
            batCardCounterText.setText("x" + value);
            light_.setColor(palette::colorOf(card.bat().rarity()));
            // With zero seconds the bars already stand at their values when the sheet fades in.
            present(card.bat(), 0);
            break;
    }
}

void CardView::present(const Bat& bat, double seconds) {
    batFace_.present(bat);
    details_.present(bat, seconds);
    details_.setUnlockText("Collect " + std::to_string(bat.requiredCardToUnlock) +
                           " cards to unlock this bat");
    // Read after details_ has been given the bat. Without an active upgrade button the sheet
    // shrinks, so that no empty strip is left at its foot.
    const float height =
        upgradeButton().isActive() ? kDetailsSize.y : BatDetails::kHeightWithoutButton * kZoom;
    sheet_.setSize(Vec2{kDetailsSize.x, height} + kSheetMargins);
}

void CardView::celebrateUnlock() {
    // The visible banner is itself the record that the unlock has been celebrated.
    if (unlockedBanner_.isActive()) return;
    unlockedBanner_.show();
    unlockedBanner_.setScale(2.4f);
    tweens::scale(unlockedBanner_, 1, {.seconds = 0.45, .ease = Ease::OutBounce});
    confetti_.play();
}

// Everything is put in its starting state before show(), so the card never flashes up at its full
// size or at its destination. Light, sheet and bat face stay transparent until land() brings them
// in.
void CardView::flyOut(Vec2 from, Vec2 to, Callback turning) {
    setPosition(from);
    setScale(0.25f);
    setRotation(-28);
    light_.setOpacity(0);
    sheet_.setOpacity(0);
    // Starts behind the card at its final height, so land() slides it straight sideways, from x =
    // 0 to 296.
    sheet_.setPosition({0, kSheetBeside.y});
    batFace_.setOpacity(0);
    show();

    const Tween flight{.seconds = kFlightSeconds, .ease = Ease::OutBack};
    tweens::move(*this, to, flight);
    tweens::scale(*this, 1, flight);
    tweens::rotate(*this, 0, flight);
    turnOver(kTurnDelay, [this, turning] {
        // Runs before land(), so whatever the caller changes on the card is in place when the face
        // is uncovered.
        turning();
        land();
    });
}

// Sets the final x at once and starts below the screen, so the card rises straight up while it
// rights itself from 14 degrees.
void CardView::deal(Vec2 to) {
    light_.hide();
    sheet_.setPosition(kSheetBelow);
    setScale(1 / kZoom);
    setPosition({to.x, kBelowScreen});
    setRotation(14);
    show();
    const Tween rise{.seconds = 0.4, .ease = Ease::OutBack};
    tweens::move(*this, to, rise);
    tweens::rotate(*this, 0, rise);
}

void CardView::ReplaceBattoCoinCard(int coins) {
    // Set before the turn has begun, so isReplaced() is already true while the card is still
    // turning.
    replaced_ = true;
    flash();
    turnOver(0, [this, coins] {
        showCurrency({"replaceCoinDataObj", "replaceCoinText", "cards/coins", "icons/coins"},
                     "+" + std::to_string(coins));
        // Goes at the same edge-on moment as the bat face, or it would lie across the coins.
        unlockedBanner_.hide();
    });
}

void CardView::flash() {
    flashParticle.play();
}

void CardView::markCredited() {
    creditedMark_.show();
    tweens::popIn(creditedMark_);
    tweens::shakeScale(CardImage, 0.45, 0.07f, 4);
}

// Serves the constructor as well as a replacement in mid-turn. Nothing here shows the bat face or
// the sheet again, so a card that has become a currency card stays one.
void CardView::showCurrency(const CurrencyLook& look, std::string text) {
    batFace_.hide();
    sheet_.hide();
    currencyFace_.setName(look.name);
    currencyFace_.show();
    currencyFace_.setPicture(Picture::art(look.face));
    currencyIcon_.setPicture(Picture::art(look.icon));
    valueText_.setName(look.textName);
    valueText_.setText(std::move(text));
}

// The first half takes kHalfTurnSeconds and the second twice that, as its ease overshoots before
// it settles. `swap` runs between them at zero width, where a change of picture cannot be seen.
void CardView::turnOver(double delay, Callback swap) {
    tweens::scale(CardImage, Vec2{0, 1.08f},
                  {.seconds = kHalfTurnSeconds, .ease = Ease::InQuad, .delay = delay}, [this, swap] {
                      swap();
                      tweens::scale(CardImage, 1, {.seconds = 2 * kHalfTurnSeconds, .ease = Ease::OutBack});
                  });
}

void CardView::land() {
    back_.hide();
    batFace_.setOpacity(1);
    flash();
    light_.setScale(0.4f);
    tweens::scale(light_, 1, {.seconds = 0.4, .ease = Ease::OutCubic});
    tweens::fade(light_, 1, {.seconds = 0.2});
    tweens::fade(sheet_, 1, {.seconds = 0.12, .delay = 0.06});
    tweens::move(sheet_, kSheetBeside, {.seconds = 0.22, .ease = Ease::OutBack, .delay = 0.06});
}

}  // namespace tallowby
