/*
 * Applies the rules by which cards unlock a bat and then raise it level by level. canUnlock() and
 * canUpgrade() only answer; unlock() and upgrade() spend the cards without asking again, so the
 * caller checks first. The stats are raised in place, which means that an upgrade cannot be worked
 * out afresh from the level. Sums of cards are made in 64 bits and limited to the range of int
 * when stored.
 */
#include "collection/bats/bat.h"

#include <algorithm>
#include <limits>

namespace tallowby {
namespace {

// Every number of a bat may come from the backend, so none is trusted to be small.
void grow(int& value, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The addition is done in 64 bits before the limit applies: 2,147,483,600 plus 100 stays at
    // 2,147,483,647 and does not wrap round.
    value = static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

int levelCount(const Bat& bat) {
    return static_cast<int>(bat.upgradeBatLevels.size());
}

bool hasUpgradeLeft(const Bat& bat) {
    // Level n takes entry n - 1. With three entries, levels 1 to 3 have an upgrade left; 0, 4 and
    // kFullyUpgraded have none.
    return bat.currentBatUpgradeLevel >= 1 && bat.currentBatUpgradeLevel <= levelCount(bat);
}

/// The cards that the unlock and the first `upgrades` upgrades spend.
std::int64_t cardsSpentBy(const Bat& bat, int upgrades) {
    std::int64_t cards = bat.requiredCardToUnlock;
    for (int i = 0; i < upgrades; ++i) cards += bat.upgradeBatLevels[i].noofRequiredCard;
    return cards;
}

}  // namespace

Rarity Bat::rarity() const {
    if (batType == "Epic") return Rarity::Epic;
    return batType == "Rare" ? Rarity::Rare : Rarity::Common;
}

UpgradeBatLevels Bat::nextUpgrade() const {
    // back() needs at least one entry; a bat without any gets a step of zeros.
    if (upgradeBatLevels.empty()) return {};
    return hasUpgradeLeft(*this) ? upgradeBatLevels[currentBatUpgradeLevel - 1] : upgradeBatLevels.back();
}

int Bat::cardsNeeded() const {
    return isLock ? requiredCardToUnlock : nextUpgrade().noofRequiredCard;
}

std::int64_t Bat::totalCardsToUpgradeMax() const {
    return cardsSpentBy(*this, levelCount(*this));
}

bool Bat::canUnlock() const {
    return isLock && currentCards >= requiredCardToUnlock;
}

bool Bat::canUpgrade() const {
    return !isLock && hasUpgradeLeft(*this) && currentCards >= cardsNeeded();
}

bool Bat::isSurplus(int cardCount) const {
    if (isLock) return false;
    // A level out of range that is not kFullyUpgraded counts as no surplus.
    if (!hasUpgradeLeft(*this)) return isFullyUpgraded();
    // With 10 cards to unlock and upgrades of 20 and 30, the total is 60. At level 2, 30 are
    // spent; with 25 held, 5 more make exactly 60 and are still useful, while 6 more are a
    // surplus.
    return cardsSpentBy(*this, currentBatUpgradeLevel - 1) + currentCards + cardCount >
           totalCardsToUpgradeMax();
}

void Bat::addCards(int count) {
    grow(currentCards, count);
}

void Bat::unlock() {
    isLock = false;
    // Widened before the minus sign, as the lowest int has no positive counterpart. Cards beyond
    // the price stay for the upgrades.
    grow(currentCards, -std::int64_t{requiredCardToUnlock});
}

void Bat::upgrade() {
    // Taken before the level moves on, since the level selects the step.
    const UpgradeBatLevels step = nextUpgrade();
    grow(initialSixValue, step.upgradeSixValue);
    grow(initialReduceStumpHitsValue, step.upgradeReduceStumpHitsValue);
    grow(initialReduceCatchesValue, step.upgradeReduceCatchesValue);
    grow(currentCards, -std::int64_t{step.noofRequiredCard});
    // With three entries the level goes 1, 2, 3 and then kFullyUpgraded.
    currentBatUpgradeLevel =
        currentBatUpgradeLevel < levelCount(*this) ? currentBatUpgradeLevel + 1 : kFullyUpgraded;
}

}  // namespace tallowby
