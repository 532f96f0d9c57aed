#pragma once

#include "contracts/http_state.h"
#include "platform/json_object.h"

namespace tallowby {

/// The operation's body, from the live values. Throws when one of its sources is absent.
///
/// Two kinds change what they read: a today board's score goes back to 0, and a new player's
/// welcome resets the game count and the reported country.
JsonObject buildRequestBody(HTTP_STATE state);

/// The body as it may be logged.
std::string withoutSecret(JsonObject body);

}  // namespace tallowby
