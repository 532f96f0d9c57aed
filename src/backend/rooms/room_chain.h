#pragma once

#include "contracts/http_state.h"

namespace tallowby {

class Owner;
struct Reply;

/// Acts on the reply of a room call, which often means making the next. `owner` holds the delayed one.
void continueRoomChain(HTTP_STATE state, const Reply& reply, Owner& owner);

}  // namespace tallowby
