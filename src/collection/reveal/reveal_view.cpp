/*
 * Sets up the stage of a reveal and moves the bag on it. stand_ carries the bag's place and
 * overall size, while `bag` inside it takes the rattling, straining and squashing, so both kinds
 * of motion can overlap. A reveal starts with reset() and addCard(), goes on with burstOpen(),
 * then spit() and shoot() for a card that comes out, and closes with exhaust(), dismissBag(),
 * deal() and finish(). reset() prepares the same nodes for another bag.
 */
#include "collection/reveal/reveal_view.h"

#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kBagSize{480, 360};
constexpr Vec2 kClosedBagAt{0, 0};
// Positive y points down, so the open bag rests 232 below the centre.
constexpr Vec2 kOpenBagAt{0, 232};
constexpr float kOpenBagScale = 0.66f;
/// Where the lid meets the bag, as a share of the picture.
constexpr Vec2 kHinge{0.5f, 0.38f};
// Corner and size: this one reaches from y = -210 to 310 and takes in the opening hint at 262. The
// open one starts at 120, below the middle of the shown card at -80.
constexpr Rect kClosedTapArea{{-300, -210}, {600, 520}};
constexpr Rect kOpenTapArea{{-520, 120}, {1040, 240}};
constexpr Vec2 kShownCardAt{0, -80};
constexpr float kLaidOutRow = -108;
/// The share of the opening for which the bag strains before it gives.
constexpr double kStrainShare = 0.72;
// Shared by the idle rattle and the strain, which both write the bag's rotation. The rattle loops
// without end, and nothing else here stops it.
constexpr std::string_view kWobble = "wobble";

// Called for the first member, so backdrop, shade and rays are added before, and lie behind,
// everything else on the panel.
palette::Rays& addScenery(Node& panel) {
    addBackdrop(panel);
    panel.add<Shade>(wholeParent(), theme::kShade.withAlpha(0.5f));
    return panel.add<palette::Rays>({.size = {980, 980}}, kWhite);
}

ParticleStyle risingSparks() {
    return {.picture = Picture::art("effects/sparkle"),
            .colors = {kWhite, theme::kGold},
            .rate = 22,
            .lifeSeconds = 1.3f,
            .size = 46,
            .speed = 300,
            .spread = 110,
            .spin = 120};
}

// Hangs on the stand, so the counter travels and shrinks together with the bag.
Node& addCardCount(Node& stand) {
    Node& pill =
        stand.add<Panel>({.name = "cardCountObject", .at = {340, 70}, .size = {190, 76}}, theme::kPill);
    pill.add<Image>({.at = {-62, -8}, .size = {76, 104}}, "cards/back").setRotation(-10);
    return pill;
}

}  // namespace

// The bag's pivot is at its foot, 180 below the stand's origin. That centres the picture on the
// stand, yet lets it tilt and squash as if standing on the ground. The lid is added before
// downImage, so it opens behind the bag's front. As in CardView, the members' declaration order
// has to keep parents before children.
RevealView::RevealView(Node& panel)
    : rays_(addScenery(panel)),
      flash_(panel.add<Image>({.size = {900, 900}, .hidden = true}, "effects/glow")),
      bagButton_(panel.add<Button>({.name = "OpenBag"})),
      stand_(panel.add({})),
      bag(stand_.add({.name = "bag", .at = {0, kBagSize.y / 2}, .size = kBagSize, .pivot = anchor::kBottom})),
      upperImage(bag.add<Image>({.name = "upperImage", .size = kBagSize, .anchor = kHinge, .pivot = kHinge})),
      downImage(bag.add<Image>(wholeParent("downImage"))),
      chain_(bag.add<Image>(wholeParent(), "bags/chain")),
      bagContinuousPS(stand_.add<Particles>({.name = "bagContinuousPS", .at = {0, -50}, .size = {320, 30}},
                                            risingSparks())),
      cardCountObject(addCardCount(stand_)),
      cardCountText_(cardCountObject.add<Text>({.name = "cardCountText", .at = {34, 0}, .size = {104, 60}},
                                               "", theme::kTitle)),
      cardOpenPS(
          panel.add<Particles>({.name = "cardOpenPS", .size = {160, 40}}, palette::starBurst(26, 760))),
      confetti_(panel.add<Particles>({.at = {0, 20}, .size = {300, 40}}, palette::confetti(110))),
      parentInstanitate(panel.add({.name = "parentInstanitate"})),
      hint_(panel.add<Text>({.name = "revealHint", .size = {420, 60}}, "")),
      backButton_(panel.add<Button>({.name = "Close_BagOpenPanel", .at = {0, 312}, .size = {320, 76}},
                                    ButtonLook{.box = theme::kGoldButton, .label = "CONTINUE"})) {
    flash_.setTint(theme::kSky);
    hint_.attach<Flourish>(Flourish::Pulse, 0.06f);
}

void RevealView::reset(int bagKind) {
    bagKind_ = bagKind;
    // Ends the life of the cards that addCard() returned, so no reference to them may be used
    // after a reset.
    parentInstanitate.destroyChildren();
    placeButton(kClosedTapArea);
    // exhaust() had switched it off at the end of the previous bag.
    bagButton_.setInteractable(true);
    backButton_.hide();
    cardCountObject.show();
    bagContinuousPS.stop();

    rays_.setColor(palette::colorOfBag(bagKind));
    rays_.setOpacity(0.75f);
    chain_.setOpacity(1);
    chain_.setScale(1);
    // The closed picture already includes the lid. burst() shows the separate one.
    upperImage.hide();
    upperImage.setPicture(palette::bagLid(bagKind));
    downImage.setPicture(palette::bag(bagKind));
    bag.setScale(1);
    // Something inside wants out: a short rattle, then a rest.
    bag.tween({.seconds = 1.5, .ease = Ease::Linear, .loop = Loop::Restart, .id = kWobble},
              [this](float t) { bag.setRotation(t > 0.6f ? 8 * (1 - t) * std::sin(20 * kPi * t) : 0); });

    stand_.show();
    stand_.setScale(1);
    // Begins 420 above its resting place and drops in with a bounce.
    stand_.setPosition(kClosedBagAt - Vec2{0, 420});
    tweens::move(stand_, kClosedBagAt, {.seconds = 0.6, .ease = Ease::OutBounce});

    // Only wording, style and place are set here. The hint becomes visible through setCardsLeft()
    // with a count above zero, which therefore has to follow a reset.
    hint_.setText("TAP TO OPEN");
    hint_.setStyle(theme::kDisplay.sized(52));
    hint_.setPosition({0, 262});
}

// The name is looked up by the number of the CardState, so the array must keep the order of that
// enum: BATCARD is 2 and gives "BatCard". The card is owned by parentInstanitate and stays hidden
// until flyOut() or deal() shows it.
CardView& RevealView::addCard(int position, const CardDataStore& card) {
    constexpr std::array kNames{"CoinCard", "DiamondCard", "BatCard"};
    return parentInstanitate.add<CardView>(
        {.name = kNames[static_cast<int>(card.cardState())], .hidden = true}, position, card);
}

void RevealView::setCardsLeft(int count) {
    cardCountText_.setText("x " + std::to_string(count));
    hint_.setActive(count > 0);
    tweens::shakeScale(cardCountObject, 0.35, 0.14f, 5);
}

// With seconds = 1 the bag strains for 0.72 s, and the remaining 0.28 s is handed to burst().
void RevealView::burstOpen(double seconds) {
    hint_.hide();
    bag.tween(
        {.seconds = seconds * kStrainShare, .ease = Ease::Linear, .id = kWobble},
        [this](float t) {
            // Five swings that widen towards 10 degrees. The sine is zero again at t = 1, so the
            // bag stands upright when it bursts.
            bag.setRotation(10 * t * std::sin(10 * kPi * t));
            bag.setScale({1 + 0.16f * t, 1 - 0.14f * t});
        },
        [this, seconds] { burst(seconds * (1 - kStrainShare)); });
}

// Turns a corner and a size into the centre that the button is placed by: the closed area, from
// (-300, -210) and 600 by 520, gives (0, 50).
void RevealView::placeButton(Rect area) {
    bagButton_.setPosition(area.centre());
    bagButton_.setSize(area.size);
}

void RevealView::burst(double settleSeconds) {
    placeButton(kOpenTapArea);
    downImage.setPicture(palette::openBag(bagKind_));
    upperImage.show();
    // Zero height about the hinge makes the lid unfold from the bag's mouth.
    upperImage.setScale({1, 0});
    tweens::scale(upperImage, 1, {.seconds = 0.35, .ease = Ease::OutBack});
    tweens::scale(chain_, 2.6f, {.seconds = 0.35});
    tweens::fade(chain_, 0, {.seconds = 0.35});
    flash_.show();
    flash_.setOpacity(1);
    flash_.setScale(0.5f);
    tweens::scale(flash_, 2.6f, {.seconds = 0.45, .ease = Ease::OutCubic});
    tweens::fade(flash_, 0, {.seconds = 0.45, .ease = Ease::InQuad}, [this] { flash_.hide(); });
    confetti_.play();
    bagContinuousPS.play();

    // The first card takes a moment to follow, which leaves the bag twice the time to get out of its way.
    const Tween settle{.seconds = 2 * settleSeconds, .ease = Ease::InOutQuad};
    // The stand is moved and not the bag, so a spit() can squash the bag while it is still
    // settling.
    tweens::move(stand_, kOpenBagAt, settle);
    tweens::scale(stand_, kOpenBagScale, settle);
    tweens::fade(rays_, 0.18f, {.seconds = 0.6});

    // The hint is hidden at this point, since burstOpen() hid it, so the change of wording and
    // place goes unseen.
    hint_.setText("Tap the bag for more");
    hint_.setStyle(theme::kHeading.sized(28));
    hint_.setPosition({-330, 278});
}

void RevealView::spit() {
    bag.tween({.seconds = 0.5, .ease = Ease::Linear, .id = tweens::kScale}, [this](float t) {
        // A swing that dies away. At t = 1/6 it is 0.24 * 5/6 = 0.2, which makes the bag 1.2 wide
        // and 0.8 high. At t = 1 it is zero, which also clears the stretch left over from the
        // strain.
        const float squash = 0.24f * (1 - t) * std::sin(3 * kPi * t);
        bag.setScale({1 + squash, 1 - squash});
    });
    // The stars belong to the panel, so they need the stand's present place, which may still be on
    // its way down.
    cardOpenPS.setPosition(stand_.position() - Vec2{0, 40});
    cardOpenPS.play();
}

// Aims from the bag's resting place, (0, 192) after the offset, even if the stand has not arrived
// there yet.
void RevealView::shoot(CardView& card, Callback turning) const {
    card.flyOut(kOpenBagAt - Vec2{0, 40}, kShownCardAt, std::move(turning));
}

void RevealView::exhaust() {
    bagContinuousPS.stop();
    cardCountObject.hide();
    bagButton_.setInteractable(false);
}

void RevealView::dismissBag() {
    const Tween away{.seconds = 0.3, .ease = Ease::InBack};
    tweens::move(stand_, kOpenBagAt + Vec2{0, 160}, away);
    // Hidden only once it has shrunk to nothing. reset() restores both scale and visibility.
    tweens::scale(stand_, 0, away, [this] { stand_.hide(); });
    tweens::fade(rays_, 0.55f, {.seconds = 0.5});
}

// Centres the row on x = 0 for an odd or even count. Three cards get -246, 0 and 246, and two get
// -123 and 123. `position` runs from 0 to count - 1.
void RevealView::deal(CardView& card, int position, int count) const {
    card.deal({CardView::kLaidOutWidth * static_cast<float>(2 * position + 1 - count) / 2, kLaidOutRow});
}

void RevealView::finish() {
    backButton_.show();
    tweens::popIn(backButton_);
}

}  // namespace tallowby
