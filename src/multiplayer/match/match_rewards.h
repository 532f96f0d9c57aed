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
/// Credits the reserved coins, and gives their number.
int payPrize(MatchResult result, const LobbyData& lobby);
/// Names the won bag to the wallet, and gives its kind; none when no slot is free.
std::optional<int> handOverBag(const LobbyData& lobby);
/// Tells the backend the wallet, the career totals and the day's score.
void reportResult();

}  // namespace tallowby
