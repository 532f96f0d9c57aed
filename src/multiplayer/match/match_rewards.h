#pragma once

#include <optional>

#include "multiplayer/match/rules/match_result.h"
#include "player/wallet/lobby_data.h"

/// What a result pays. The coins and the bag wait under pending keys until they are handed over, so
/// that the next menu start settles whatever the result screen did not get to.
namespace tallowby {

/// Grants the XP, a level's reward and the career totals, tells the backend of them and of the
/// day's score, and reserves the coins and the bag.
void grantResult(MatchResult result, const LobbyData& lobby, int runsScored);
/// Credits the coins that the settlement reserved, if they wait still, and gives their number.
int payPendingPrize(MatchResult shown);
/// Names the won bag that waits to the wallet, and gives its kind; none when none waits.
std::optional<int> handOverBag();
/// Tells the backend the wallet, the career totals and the day's score.
void reportResult();

}  // namespace tallowby
