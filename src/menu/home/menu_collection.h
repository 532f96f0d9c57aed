#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// Gives the bag slots, the reveal, the bat collection and the pre-game bat their places in the menu.
class MenuCollection : public MenuComponent {
public:
    MenuCollection(Node& root, GameManager& menu);

private:
    void addSlots();
    void addReveal();
    void addBatScreens();
    void addDeveloperSheet();
};

}  // namespace tallowby
