#pragma once

#include "contracts/http_state.h"
#include "platform/json_object.h"

namespace tallowby {

/// Adds the attributes that this update of the player's own profile carries.
JsonObject withProfileUpdate(JsonObject body, HTTP_STATE state);

/// The whole profile with which a new player registers. Resets the two preferences that belong to
/// an account rather than to the device.
JsonObject beginNewProfile();

}  // namespace tallowby
