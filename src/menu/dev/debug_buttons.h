#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// A developer's page of wallet cheats and data wipes, reachable only under --dev.
class DebugButtons : public MenuComponent {
public:
    DebugButtons(Node& root, GameManager& menu);

    /// Adds a button to the page.
    void add(std::string name, std::string label, Callback action);

private:
    void ClearDataFromServer();
    void ClearLoacalData();

    Node& page_;
};

}  // namespace tallowby
