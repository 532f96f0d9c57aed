#pragma once

#include <functional>

#include "engine/task.h"

namespace tallowby {

/// Counts `from` down to `last`, one tick a second with the first at once, and tells `onTick` the
/// count after each: from 4 it says 3, 2, 1, 0 at 0 to 3 s, and ends a second later. A tick for
/// which `isHeld` is true changes nothing.
Task countdown(int from, std::function<void(int)> onTick, int last = 0, std::function<bool()> isHeld = {});

}  // namespace tallowby
