#pragma once

#include "player/profile/player_profile_manager.h"

namespace tallowby {

/// What a result pays the moment it is certain, in every mode: the XP, with a level's reward that it
/// completes, and the career totals. Each is saved as it is written, so a kill after this frame
/// loses none of it, and the caller's own marker makes sure that it is written once.
struct Earnings {
    int xp = 0;
    CareerTotals career{};
};

void payEarnings(const Earnings& earnings);

}  // namespace tallowby
