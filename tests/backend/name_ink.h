#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "harness/headless_game.h"

namespace tallowby {

/// What the nodes that show a name draw on the screen as it stands.
struct NameInk {
    /// The nodes' boxes, in pixels.
    std::vector<Rect> boxes;
    /// Pixels that the name changes, and those of them outside every box.
    int changed = 0;
    int outside = 0;
};

/// Draws the screen with every node that shows the name, then without them: whatever changes is the
/// names' own ink.
NameInk inkOfName(HeadlessGame& game, const std::string& name);

}  // namespace tallowby
