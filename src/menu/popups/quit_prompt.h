#pragma once

#include "menu/game_manager.h"
#include "menu/popups/notice_views.h"

namespace tallowby {

/// Quitting is a pause first, which schedules the reminders.
void Quit();

/// Asks before the back key leaves the game.
class QuitPrompt : public MenuComponent {
public:
    QuitPrompt(Node& root, GameManager& menu);

private:
    void Button_QuitGame();
    void Button_ExitGameNO();
    void Button_ExitGameYes();

    QuitView view_;
};

}  // namespace tallowby
