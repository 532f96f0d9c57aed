#pragma once

#include "engine/task.h"

namespace tallowby {

/// The two coin grants that share the pending reward key "OtherCoinAdd", by their values in it.
enum class OtherCoins { FreeGift = 1, Video = 2 };

int amountOf(OtherCoins grant);

/// Marks the grant as pending, and pays it when its coins have flown, a second later. If the task
/// ends before that, the next menu start pays it.
Task AddAnimationCoins(OtherCoins grant);

/// Pays whichever grant is pending, now.
void CheckISOtherCoinAdd();

}  // namespace tallowby
