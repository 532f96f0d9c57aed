#pragma once

#include "ui/graphics.h"

/// Ready-made counters for the game scenes, which keep themselves current.
namespace tallowby {

inline constexpr Vec2 kWalletPillsSize{380, 50};
inline constexpr Vec2 kEnergyPillSize{250, 50};

/// The coin and diamond counters, on which flying rewards land. The place needs no size.
Node& addWalletPills(Node& parent, Place place);
/// The energy and its countdown. The place needs no size.
Node& addEnergyPill(Node& parent, Place place);

}  // namespace tallowby
