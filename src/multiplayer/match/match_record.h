#pragma once

#include <string>

#include "multiplayer/match/rematch_charge.h"
#include "player/wallet/lobby_data.h"

/// A match that both sides paid into stays on record here, with its charge and the id that the relay
/// gave it, from its start until the server's verdict on it has been paid (match_settlement.h). A
/// game that was closed, killed or cut off in between still has it on record at its next start, and
/// asks for the verdict then.
namespace tallowby {

/// Puts the match that is starting on record, under the id of the relay's latest "match" notice, and
/// gives that id.
std::string openMatchRecord(const LobbyData& lobby);
/// The own runs so far, which the career totals get whichever way the match is settled.
void noteRecordedRuns(int runs);
/// This side has quit the match, or lost its connection in it: a loss pays it nothing.
void noteLeftMatch();
void closeMatchRecord();
bool isMatchOnRecord();

struct RecordedMatch {
    std::string id;
    LobbyData lobby;
    int runs = 0;
    Charge paid;
    bool hasLeft = false;
};
/// What is on record; the values of the last match when none is.
RecordedMatch recordedMatch();

/// Both sides have agreed a rematch after the match `endedId`: it will have the next id, which the
/// relay's notice confirms. A rematch that the relay never saw agreed has no record on the server,
/// which calls it void.
void expectRematchAfter(const std::string& endedId);

}  // namespace tallowby
