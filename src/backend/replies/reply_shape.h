#pragma once

#include "contracts/http_state.h"

namespace tallowby {

class JsonReader;

/// Reads every value that the reply to `state` will apply, as its handler will read it, and throws
/// std::runtime_error, naming the value, at the first that is missing or malformed. A reply that
/// passes is applied whole; one that does not is dropped before any of it is applied.
void requireWholeReply(HTTP_STATE state, const JsonReader& root);

}  // namespace tallowby
