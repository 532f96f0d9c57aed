#pragma once

#include "contracts/http_state.h"
#include "platform/json_object.h"

/// The four leaderboard operations, each of which reports the player's figure and fetches the board.
namespace tallowby {

struct Reply;

/// Adds the report. A today board adds up what it is sent: the Challenge's runs go as they stand
/// (see board_reports.h), a match's win is taken from the wallet, so that the next request sends 0.
JsonObject withBoardReport(JsonObject body, HTTP_STATE state);
void applyBoardReply(HTTP_STATE state, const Reply& reply);
void reportBoardFailure(HTTP_STATE state);

}  // namespace tallowby
