#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// Moves between the menu's panels.
class MenuNavigation : public MenuComponent {
public:
    MenuNavigation(Node& root, GameManager& menu);

    /// Leaves the menu state alone.
    void ActivePanel(MenuPanel panel);
    void open(MenuPanel panel, MenuState state);
    bool isOn(MenuPanel panel) const { return menu_.stage().panel(panel).isActive(); }

    void GotoMainMenu();
    void OpenLeaderBoardPanel();
    void OpenProfileDataPanel();
    void OpenSettingPanel();
    void CloseSettingPanel() { GotoMainMenu(); }

    Event<MenuPanel> panelChanged;
    /// A panel of the top bar is about to open; the energy popup makes way.
    Event<> makingWay;

private:
    void makeWay(MenuState viaMainPanelFrom);
};

}  // namespace tallowby
