#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// A developer's page of wallet cheats and data wipes, reachable only under --dev.
class DebugButtons : public MenuComponent {
public:
    DebugButtons(Node& root, GameManager& menu);

private:
    void add(std::string name, std::string label, Callback action);
    void ClearDataFromServer();
    void ClearLoacalData();

    Node& page_;
};

}  // namespace tallowby
