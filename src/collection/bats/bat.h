#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/picture.h"

namespace tallowby {

/// One upgrade step of a bat.
struct UpgradeBatLevels {
    int upgradeSixValue = 0;
    int upgradeReduceStumpHitsValue = 0;
    int upgradeReduceCatchesValue = 0;
    int noofRequiredCard = 0;
    int upgradeCoinValue = 0;

    bool operator==(const UpgradeBatLevels&) const = default;
};

enum class Rarity { Common, Rare, Epic };

/// A bat of the catalogue with the player's progress on it, and the rules of that progress.
struct Bat {
    static constexpr int kFullyUpgraded = -1;

    int batId = 0;
    std::string batName;
    std::string batType;
    Picture batImage;
    bool isLock = true;
    std::string unlockText;
    /// The present stats: the starting values plus every upgrade so far.
    int initialSixValue = 0;
    int initialReduceStumpHitsValue = 0;
    int initialReduceCatchesValue = 0;
    /// From 1 to the number of upgrade levels, then kFullyUpgraded.
    int currentBatUpgradeLevel = 1;
    int currentCards = 0;
    int requiredCardToUnlock = 0;
    std::vector<UpgradeBatLevels> upgradeBatLevels;

    /// "Standard", and any type unknown here, counts as Common.
    Rarity rarity() const;
    bool isFullyUpgraded() const { return currentBatUpgradeLevel == kFullyUpgraded; }
    /// The last entry once fully upgraded.
    UpgradeBatLevels nextUpgrade() const;
    /// What the cards held are shown against: the unlock, or else the next upgrade.
    int cardsNeeded() const;
    std::int64_t totalCardsToUpgradeMax() const;

    bool canUnlock() const;
    bool canUpgrade() const;
    /// Whether that many more cards are more than the bat can still spend.
    bool isSurplus(int cardCount) const;

    void addCards(int count);
    void unlock();
    /// The caller has taken the coins.
    void upgrade();

    bool operator==(const Bat&) const = default;
};

}  // namespace tallowby
