#pragma once

#include "contracts/http_state.h"
#include "platform/json_object.h"

/// The four leaderboard operations, each of which reports the player's figure and fetches the board.
namespace tallowby {

struct Reply;

/// Adds the report. A today board adds up what it is sent, so its score is taken from the wallet,
/// not copied: the next request sends 0.
JsonObject withBoardReport(JsonObject body, HTTP_STATE state);
void applyBoardReply(HTTP_STATE state, const Reply& reply);
void reportBoardFailure(HTTP_STATE state);

}  // namespace tallowby
