#pragma once

#include <map>

#include "ui/button.h"

namespace tallowby {

/// Buttons side by side, centred on those that are shown, so that one that hides leaves no gap.
/// Buttons given one place are alternatives there, and their owner shows one at a time.
class ButtonRow : public Node {
public:
    ButtonRow(const Place& place, float gap) : Node(place), gap_(gap) {}

    /// Places run from left to right in the order of their numbers.
    Button& addButton(int place, std::string name, float width, const ButtonLook& look);

    /// Lays the row out afresh; each button calls it when it shows or hides.
    void arrange();

private:
    float gap_;
    std::map<int, std::vector<Button*>> places_;
};

}  // namespace tallowby
