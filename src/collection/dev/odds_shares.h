#pragma once

#include <algorithm>
#include <array>

#include "collection/bags/bag_config.h"

namespace tallowby {

/// A lobby's odds as the percentages of standard, rare and epic cards.
using OddsShares = std::array<int, 3>;

constexpr OddsShares sharesOf(const PercentageCardShow& odds) {
    const auto percent = [](int threshold) { return std::clamp(threshold, 0, 100); };
    return {percent(odds.starndardCard), percent(odds.rareCard) - percent(odds.starndardCard),
            percent(odds.epicCard) - percent(odds.rareCard)};
}

constexpr PercentageCardShow thresholdsOf(const OddsShares& shares) {
    return {shares[0], shares[0] + shares[1], 100};
}

}  // namespace tallowby
