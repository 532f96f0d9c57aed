#pragma once

#include "menu/game_manager.h"
#include "menu/home/main_panel_view.h"

namespace tallowby {

/// The main panel's mode buttons, their shine, and the batsman on show.
class MainPanel : public MenuComponent {
public:
    MainPanel(Node& root, GameManager& menu);

    const MainPanelView& view() const { return view_; }

private:
    void follow(MenuPanel panel);
    void ShineImage();

    MainPanelView view_;
    JobHandle shining_;
};

}  // namespace tallowby
