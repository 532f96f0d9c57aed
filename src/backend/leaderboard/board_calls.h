#pragma once

#include "contracts/http_state.h"
#include "platform/json_object.h"

/// The four leaderboard operations, each of which reports the player's figure and fetches the board.
namespace tallowby {

struct Reply;

/// Adds the report. A today board adds up what it is sent: a Challenge's runs and a match's win go as
/// they stand (see board_reports.h), and nothing once the backend has booked them.
JsonObject withBoardReport(JsonObject body, HTTP_STATE state);
void applyBoardReply(HTTP_STATE state, const Reply& reply);
void reportBoardFailure(HTTP_STATE state);

}  // namespace tallowby
