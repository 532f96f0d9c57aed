#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// Gives the lobby screen, the multiplayer button's lock and the player count their places in the menu.
class MenuLobbies : public MenuComponent {
public:
    MenuLobbies(Node& root, GameManager& menu);
};

}  // namespace tallowby
