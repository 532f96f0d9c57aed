/*
 * Builds the lobby screen and holds the lobby list behind it. The constructor lays the server's
 * values over the packaged lobbies, then attaches the cards, the player counts and the header's
 * hint. Each later server update is merged into the same list. Both the start and each update then
 * look for lobbies that the player's level has reached.
 */
#include "multiplayer/lobbies/multiplayer_lobbies_system.h"

#include "contracts/analytics.h"
#include "engine/app.h"
#include "multiplayer/lobbies/lobby_data_manager.h"
#include "multiplayer/lobbies/player_counts.h"
#include "multiplayer/lobbies/re_back_power_info_card.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/lobby_list.h"

namespace tallowby {

// The list and the frame are initialised before the body runs, because each card receives *this
// there, while the construction is still going on. The energy source is kept by reference and must
// outlive this screen.
MultiplayerLobbiesSystem::MultiplayerLobbiesSystem(Node& panel, const Node& energySource)
    : Behaviour(panel),
      lobbyData_(withServerValues(kPackagedLobbies, lobbyList().lobbyData)),
      energySource_(energySource),
      frame_(panel.add<ScreenFrame>(wholeParent(), "PICK A GROUND", "GotoMainMenu")) {
    // Filled in card order, so that the player counts can match button and lobby by index.
    std::vector<Node*> playButtons;
    for (int position = 0; position < kLobbyCount; ++position) {
        lobbyDataArray.push_back(&frame_.content().attach<LobbyDataManager>(*this, position));
        playButtons.push_back(&lobbyDataArray.back()->view().PlayButtonObj);
    }
    frame_.content().attach<OnlinePLayerCounts>(playButtons);
    frame_.header().attach<ReBackPowerInfoCard>();
    listen(lobbyList().AssignServerValues, [this] { AssignServerValues(); });
}

void MultiplayerLobbiesSystem::AssignServerValues() {
    // The base is the current list, not the packaged one. This must come before noteFirstUnlocks,
    // which compares the level with the new unlock levels.
    lobbyData_ = withServerValues(lobbyData_, lobbyList().lobbyData);
    noteFirstUnlocks();
}

void MultiplayerLobbiesSystem::noteFirstUnlocks() const {
    for (const LobbyData& lobby : lobbyData_) {
        // The stored key limits the event to one for each lobby: catagoryID 0 is remembered as
        // Looby0 and reported as lobby_1. Changing the key's spelling would report lobbies already
        // reached a second time.
        const std::string key = "Looby" + std::to_string(lobby.catagoryID);
        if (EconomyManager::instance().level() < lobby.unlockAtLevel || prefs().has(key)) continue;
        prefs().setInt(key, 1);
        FirebaseEventManager::FirebaseCallEventStrings(EventName::lobby_unlock, ParameterName::lobby,
                                                       "lobby_" + std::to_string(lobby.catagoryID + 1));
    }
}

// Runs at each show, so a screen that was left with its cards disabled comes back usable.
void MultiplayerLobbiesSystem::Active_ButtonActivity() {
    for (LobbyDataManager* card : lobbyDataArray) card->setInteractable(true);
    backButton().setInteractable(true);
}

void MultiplayerLobbiesSystem::DeActive_ButtonActivity() {
    for (LobbyDataManager* card : lobbyDataArray) card->setInteractable(false);
}

void MultiplayerLobbiesSystem::StopTranslateEnergy() {
    for (LobbyDataManager* card : lobbyDataArray) card->StopTranslateEnergy();
}

}  // namespace tallowby
