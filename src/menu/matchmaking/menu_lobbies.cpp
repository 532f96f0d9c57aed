/*
 * Connects the lobby screen to the menu: choosing a lobby goes on to the pre-game panel, which
 * takes the charge, and leaving goes to the main menu. It also sets up the multiplayer button and
 * the player count on the main panel.
 */
#include "menu/matchmaking/menu_lobbies.h"

#include "menu/home/main_panel.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "menu/shell/top_bar.h"
#include "multiplayer/lobbies/multiplayer_button_control.h"
#include "multiplayer/lobbies/multiplayer_lobbies_system.h"
#include "multiplayer/lobbies/player_counts.h"

namespace tallowby {

MenuLobbies::MenuLobbies(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    auto& lobbies = menu.stage()
                        .panel(MenuPanel::Lobbies)
                        .attach<MultiplayerLobbiesSystem>(menu.topBar().view().currentEnergyText);
    // The back key and the back button share this path, so both stop the energy animation before
    // the screen changes.
    const auto leave = [this, &lobbies] {
        lobbies.StopTranslateEnergy();
        menu_.navigation().GotoMainMenu();
    };
    menu.backKey().serve(MenuState::Lobbies, leave);
    listen(lobbies.backButton().clicked, leave);
    listen(lobbies.lobbySelected, [this] { menu_.preGame().openForSelectedLobby(); });

    const MainPanelView& main = menu.mainPanel().view();
    main.multiplayerButton.attach<MultiplayerButtonControl>(main.multiplayerButton,
                                                            main.multiplayerButton.words());
    // Read once, at construction; nothing here refreshes it later.
    main.txtOnlinePlayersCount.setNumber(PlayerCountController::instance().GetTotalCount());
}

}  // namespace tallowby
