#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// Puts the profile page and the two update prompts into their panels, with their ways out.
class PlayerPanels : public MenuComponent {
public:
    PlayerPanels(Node& root, GameManager& menu);

private:
    void addProfile();
    void addUpdatePrompts();
};

}  // namespace tallowby
