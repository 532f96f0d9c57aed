#pragma once

#include "contracts/http_state.h"

namespace tallowby {

class JsonReader;
class Owner;

/// Opens a reply's envelope and runs its operation's case. Throws at the first value that is missing
/// or malformed. `owner` holds whatever the case delays. True when the backend took the request.
bool dispatchReply(HTTP_STATE state, const JsonReader& root, Owner& owner);

}  // namespace tallowby
