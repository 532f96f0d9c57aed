#pragma once

/// A claimed level-up reward waits in the preferences while its coins fly, so that neither a scene
/// change nor a kill can lose it or pay it twice.
namespace tallowby {

/// Claims the wallet's reward, to be paid a second later. False when there is none left to claim.
bool claimLevelUpReward();
/// Pays the claimed reward, if one is waiting.
void AddRewardClaim();

}  // namespace tallowby
