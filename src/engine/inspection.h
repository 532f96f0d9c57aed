#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace tallowby {

class App;

/// A named node as someone looking at the screen would describe it.
struct NodeReport {
    std::string name;
    std::string text;
    /// In pixels.
    Rect bounds;
    bool enabled = true;
    /// For nodes of the field.
    std::optional<Vec2> world;
};

/// Every named node that is shown and not scrolled out of sight, back to front.
std::vector<NodeReport> visibleNodes(App& app);

}  // namespace tallowby
