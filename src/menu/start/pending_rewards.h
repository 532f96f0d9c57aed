#pragma once

/// Rewards and refunds that a scene change or a kill cut short. Each is paid and cleared within one
/// frame, so that another kill can neither lose it nor pay it twice.
namespace tallowby {

/// The Challenge's coins, the match's coins, the match's bag, and the free or video coins.
void settlePendingRewards();

}  // namespace tallowby
