#pragma once

#include "multiplayer/match/rules/match_result.h"
#include "player/wallet/lobby_data.h"

namespace tallowby {

/// The start of a match.
void Call_FirebaseEvent(const LobbyData& lobby, int batId);
void logRunsScored(const LobbyData& lobby, int runs);
void Call_FirebaseEventMatchOutComes(const LobbyData& lobby, MatchResult result);

}  // namespace tallowby
