/*
 * Lays out a bat's details once and refills the same nodes on every present(). The constructor
 * scales all positions and letter sizes by zoom_, taken from the width of the place. present()
 * fills the card counter and the stats, then switches between the unlocked parts (level badge,
 * stats) and the locked ones (lock, unlock text). Whether an upgrade is offered depends on both
 * the bat and the button having a name.
 */
#include "collection/looks/bat_details.h"

#include <fmt/core.h>

#include "ui/flourish.h"

namespace tallowby {
namespace {

/// The value that fills a stat's bar.
constexpr float kBestStat = 100;
constexpr float kCardsRow = 22;
constexpr float kFirstStatRow = 62;
constexpr float kStatRowStep = 33;
constexpr float kButtonRow = 179;

struct StatLook {
    const char* icon;
    const char* label;
    Color color;
};

// The order is shared with names.statBars, names.previewBars and the values and gains in
// presentStats(), all matched by index. Reordering one alone would put a number under the wrong
// label.
constexpr std::array<StatLook, 3> kStatLooks{{{"icons/stat_six", "Sixes", theme::kAmber},
                                              {"icons/stat_stumps", "Stump guard", theme::kRed},
                                              {"icons/stat_catch", "Catch guard", theme::kPurple}}};
constexpr Color kGrowingStat = rgb(0x8dffa9);

constexpr BoxStyle kLevelBadge{.top = rgb(0xffd93b),
                               .bottom = theme::kAmber,
                               .radius = 13,
                               .border = 3,
                               .borderColor = theme::kInk,
                               .gloss = 0.2f};

}  // namespace

// Members are built in the order the class declares them. zoom_ has to come first because spot()
// and letters() multiply by it, staticsObject before stats_ because addStat() puts its nodes
// there, and upgradeButton_ before the price on its face.
BatDetails::BatDetails(const Place& place, const BatDetailsNames& names)
    : Node(place),
      zoom_(place.size.x / kSize.x),
      cardCounterSlider(add<Meter>(spot({12, kCardsRow}, {188, 30}, names.cardBar), theme::kSky)),
      cardCountText(add<Text>(spot({22, kCardsRow}, {120, 28}, names.cardCount), "", letters(20))),
      levelShowObject(add<Panel>(spot({-88, kCardsRow}, {40, 40}, "levelShowObject"), kLevelBadge)),
      batLevelText(levelShowObject.add<Text>(wholeParent("batLevelText"), "", letters(25))),
      lockLevelObject(add<Image>(spot({-88, kCardsRow}, {44, 44}, "lockLevelObject"), "icons/lock")),
      staticsObject(add(wholeParent("staticsObject"))),
      stats_{addStat(0, names), addStat(1, names), addStat(2, names)},
      unlockCardText(add<Text>(spot({0, 88}, {196, 70}, "unlockCardText"), "",
                               theme::kCaption.sized(21 * zoom_).wrapped())),
      upgradeButton_(add<Button>(spot({0, kButtonRow}, {208, 54}, names.upgradeButton),
                                 ButtonLook{.box = theme::kGreenButton})),
      priceText(upgradeButton_.face().add<Text>(spot({64, 23}, {62, 30}, names.price), "", letters(21))) {
    add<Image>(spot({-44, kCardsRow}, {26, 26}), "icons/cards");
    Node& face = upgradeButton_.face();
    face.add<Text>(spot({-48, 23}, {96, 30}), "UPGRADE", letters(19));
    face.add<Image>(spot({18, 23}, {27, 27}), "icons/coin");
    upgradeButton_.attach<Flourish>(Flourish::Pulse, 0.03f);
}

void BatDetails::present(const Bat& bat, double seconds) {
    presentCards(bat, seconds);
    presentStats(bat, seconds);
    levelShowObject.setActive(!bat.isLock);
    lockLevelObject.setActive(bat.isLock);
    staticsObject.setActive(!bat.isLock);
    unlockCardText.setActive(bat.isLock);
    unlockCardText.setText(bat.unlockText);
    upgradeButton_.setActive(offersUpgrade(bat));
    // Read for locked and fully upgraded bats as well, so nextUpgrade() has to return an entry for
    // those too.
    priceText.setNumber(bat.nextUpgrade().upgradeCoinValue);
}

// On a place 330 wide zoom_ is 1.5, so the button row at y = 179 lands at y = 268.5.
Place BatDetails::spot(Vec2 at, Vec2 size, std::string name) const {
    return {.name = std::move(name), .at = at * zoom_, .size = size * zoom_, .anchor = anchor::kTop};
}

BatDetails::StatRow BatDetails::addStat(int row, const BatDetailsNames& names) {
    const auto& [icon, label, color] = kStatLooks.at(row);
    // The rows come at 62, 95 and 128. Within a row the label and number sit 7 above that line and
    // the bar 9 below it.
    const float y = kFirstStatRow + kStatRowStep * static_cast<float>(row);
    staticsObject.add<Image>(spot({-90, y}, {31, 31}), icon);
    staticsObject.add<Text>(spot({-6, y - 7}, {124, 18}), label, letters(15).aligned(Align::Left));
    return {&staticsObject.add<Meter>(spot({18, y + 9}, {176, 14}, names.statBars[row]), color,
                                      names.previewBars[row]),
            &staticsObject.add<Text>(spot({68, y - 7}, {72, 18}), "", letters(16).aligned(Align::Right))};
}

void BatDetails::presentCards(const Bat& bat, double seconds) {
    const bool maxed = bat.isFullyUpgraded();
    // A fully upgraded bat counts as having enough whatever cardsNeeded() gives, which fills the
    // bar below.
    const bool enough = maxed || bat.currentCards >= bat.cardsNeeded();
    batLevelText.setText(maxed ? "M" : std::to_string(bat.currentBatUpgradeLevel));
    cardCountText.setText(maxed ? "Max" : fmt::format("{}/{}", bat.currentCards, bat.cardsNeeded()));
    cardCounterSlider.setColor(maxed ? theme::kAmber : enough ? theme::kGreen : theme::kSky);
    const float needed = static_cast<float>(std::max(1, bat.cardsNeeded()));
    // 30 cards of 50 fill 0.6 of the bar, while 60 of 50 count as enough and give 1, not 1.2. This
    // bar has no preview, hence the 0.
    cardCounterSlider.setValue(enough ? 1 : static_cast<float>(bat.currentCards) / needed, 0, seconds);
}

void BatDetails::presentStats(const Bat& bat, double seconds) {
    const UpgradeBatLevels next = offersUpgrade(bat) ? bat.nextUpgrade() : UpgradeBatLevels{};
    const std::array values{bat.initialSixValue, bat.initialReduceStumpHitsValue,
                            bat.initialReduceCatchesValue};
    const std::array gains{next.upgradeSixValue, next.upgradeReduceStumpHitsValue,
                           next.upgradeReduceCatchesValue};
    for (std::size_t i = 0; i < stats_.size(); ++i) {
        const bool grows = gains[i] > 0;
        // With a value of 40 and a gain of 5 the bar goes to 0.4, the preview to 0.45, and the
        // text reads "40 +5". With no gain the preview share is 0, which hides it.
        const float share = bat.isLock ? 0 : static_cast<float>(values[i]) / kBestStat;
        stats_[i].meter->setValue(share, grows ? share + static_cast<float>(gains[i]) / kBestStat : 0,
                                  seconds);
        stats_[i].value->setText(grows ? fmt::format("{} +{}", values[i], gains[i])
                                       : std::to_string(values[i]));
        stats_[i].value->setTint(grows ? kGrowingStat : kWhite);
    }
}

}  // namespace tallowby
