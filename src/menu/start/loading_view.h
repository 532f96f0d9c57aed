#pragma once

#include "engine/node.h"

namespace tallowby {

/// The logo over the ground, a ball bouncing along the pitch, and tips.
void addLoadingScreen(Node& panel);

}  // namespace tallowby
