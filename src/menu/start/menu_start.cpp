#include "menu/start/menu_start.h"

#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "menu/shell/navigation.h"

namespace tallowby {

void MenuStart::onStart() {
    addHttpRequest(HTTP_STATE::WELCOME_API);
    AudioManager::instance().Play_MainMenuMusic();
    AudioManager::instance().Stop_InGameMusic();
    menu_.navigation().open(MenuPanel::Main, MenuState::Main);
}

}  // namespace tallowby
