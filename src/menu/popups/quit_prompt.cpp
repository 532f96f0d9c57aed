/*
 * Puts a question between the back key and the app's quit request. On the main menu the key opens
 * it; a second press or the "no" button goes back to the main menu, and "yes" quits.
 */
#include "menu/popups/quit_prompt.h"

#include "engine/app.h"
#include "frame/audio_manager.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"

namespace tallowby {

void Quit() {
    app().requestQuit();
}

QuitPrompt::QuitPrompt(Node& root, GameManager& menu)
    : MenuComponent(root, menu), view_(menu.stage().layer(MenuLayer::Sheets)) {
    menu.backKey().serve(MenuState::Main, [this] { Button_QuitGame(); });
    menu.backKey().serve(MenuState::QuitPopup, [this] { Button_ExitGameNO(); });
    listen(view_.noButton.clicked, [this] { Button_ExitGameNO(); });
    listen(view_.yesButton.clicked, [this] { Button_ExitGameYes(); });
}

void QuitPrompt::Button_QuitGame() {
    // Without this state the next press would ask again instead of answering no.
    menu_.setGameState(MenuState::QuitPopup);
    view_.quitPopup.show();
    PopupSound();
}

void QuitPrompt::Button_ExitGameNO() {
    playClick();
    view_.quitPopup.hide();
    menu_.navigation().GotoMainMenu();
}

void QuitPrompt::Button_ExitGameYes() {
    playClick();
    Quit();
}

}  // namespace tallowby
