#pragma once

#include "multiplayer/match/rules/match_result.h"
#include "player/wallet/lobby_data.h"

/// A match that both sides paid into stays on record here, with its charge, from its start until this device
/// has paid its result, or has given it up by a quit. A game that was closed, killed or cut off in between
/// still has it on record at its next start, where the verdict that the opponent wrote into this
/// profile settles it. And a side that gave a match up without a network owes the opponent that
/// verdict, and writes it at its next start.
namespace tallowby {

void openMatchRecord(const LobbyData& lobby);
/// The own runs so far, which the career totals get whichever way the match is settled.
void noteRecordedRuns(int runs);
void closeMatchRecord();
/// The match never began: its fee and energy come back, once.
void voidMatchRecord();
bool isMatchOnRecord();

/// The profile's "WhoWinner" as its owner sees it, and the reverse.
MatchResult resultOfVerdict(int whoWinner);
int verdictOf(MatchResult result);

/// Pays the match on record by the verdict in this profile. False, and nothing paid, when there is
/// no match on record or the verdict says nothing.
bool settleMatchRecord(int whoWinner);

/// The opponent's verdict could not be written, for want of a network.
void oweVerdict(int opponentPlayerId, int whoWinner);
/// Writes a verdict that is owed, if one is.
void payOwedVerdict();

}  // namespace tallowby
