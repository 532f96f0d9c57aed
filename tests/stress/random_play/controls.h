#pragma once

#include <set>

#include "harness/headless_game.h"

namespace tallowby {

/// A button, field, slider or list that a finger can reach right now.
struct Control {
    std::string name;
    Vec2 pixel;
    bool enabled = true;
};

/// Leaves out whatever is hidden, covered or off the screen.
std::vector<Control> controlsInReach(HeadlessGame& game);

/// "ClickOnBag" for "ClickOnBag:2", and the same for other numbered names.
std::string familyOf(std::string_view name);

/// Adds the family of every control that is built, shown or not.
void noteBuiltControls(HeadlessGame& game, std::set<std::string>& families);

}  // namespace tallowby
