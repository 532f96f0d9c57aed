#pragma once

#include "platform/json.h"

namespace tallowby::server {

class Fields;

/// Every attribute of a profile, as for a player of whom nothing is known. The level is the lowest,
/// so the game never prefers these to its own values.
Json defaultAttributes();

/// The attributes that a request sets. Refuses an unknown key, or a value the game could not read back.
Json attributesIn(const Fields& fields);

}  // namespace tallowby::server
