#pragma once

#include <vector>

#include "engine/registry.h"
#include "multiplayer/lobbies/lobby_rules.h"
#include "ui/screen_frame.h"

namespace tallowby {

class LobbyDataManager;

/// The lobby screen: six cards that follow the server's list. Attach it to its panel.
class MultiplayerLobbiesSystem : public Behaviour, public Singleton<MultiplayerLobbiesSystem> {
public:
    /// The cards' energy flies in from `energySource`.
    MultiplayerLobbiesSystem(Node& panel, const Node& energySource);

    /// The cards' labels follow the next time they are shown.
    void AssignServerValues();
    void Active_ButtonActivity();
    /// Leaves the back button alone.
    void DeActive_ButtonActivity();
    void StopTranslateEnergy();

    const Lobbies& lobbyData() const { return lobbyData_; }
    Button& backButton() const { return frame_.backButton(); }
    const Node& energySource() const { return energySource_; }

    /// A card has become the wallet's selected lobby, which is now to be charged.
    Event<> lobbySelected;

private:
    void onShow() override { Active_ButtonActivity(); }
    void onStart() override { noteFirstUnlocks(); }
    void noteFirstUnlocks() const;

    Lobbies lobbyData_;
    const Node& energySource_;
    ScreenFrame& frame_;
    std::vector<LobbyDataManager*> lobbyDataArray;
};

}  // namespace tallowby
