#pragma once

/// A win's coins wait under a preference key while they fly, so that leaving early cannot lose them.
namespace tallowby {

inline constexpr int kChallengeWinXp = 10;
inline constexpr int kChallengeWinCoins = 50;

/// Pays an earlier win's coins first, if they still wait.
void promiseChallengeReward();
/// False when none waits.
bool payChallengeReward();

}  // namespace tallowby
