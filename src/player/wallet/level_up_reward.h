#pragma once

/// From the moment it is shown until it is paid, a level's reward waits in the preferences, so that
/// neither a scene change nor a kill can lose it or pay it twice.
namespace tallowby {

/// Notes the reward of the level that the wallet has just completed, if it has.
void promiseLevelUpReward();
bool isLevelUpRewardOwed();
/// Pays what is owed, if anything.
void payLevelUpReward();
/// The same, with the analytics of a claim.
void AddRewardClaim();

}  // namespace tallowby
