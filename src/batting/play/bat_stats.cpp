/*
 * Looks the bat up anew at each call, and turns a missing one into default stats.
 */
#include "batting/play/bat_stats.h"

#include "collection/bats/catalogue.h"

namespace tallowby {

BatStats statsOfBat(int batId) {
    const Bat* bat = BatNGlovesUpgradeManager::instance().findBat(batId);
    if (!bat) return {};
    return {bat->initialSixValue, bat->initialReduceStumpHitsValue, bat->batType};
}

}  // namespace tallowby
