#pragma once

#include "menu/game_manager.h"
#include "menu/launch/lobby_charge.h"
#include "menu/launch/pre_game_view.h"

namespace tallowby {

enum class PreGameKind { Challenge, Multiplayer };

/// The panel before a Challenge or a search, and the lobby charge that the second one carries.
class PreGamePanel : public MenuComponent {
public:
    PreGamePanel(Node& root, GameManager& menu);

    /// The caller sets the menu state.
    void Button_OpenGamePlayPowerUpPanel(PreGameKind kind);
    void Button_CloseGamePlayPowerUpPanel();
    /// Charges the selected lobby and opens the panel for it. When the wallet is short, shows the
    /// lobbies and the matching popup instead.
    void openForSelectedLobby();

    Node& panel() const { return view_.GamePlayPowerUpsPanel; }
    Button& playButton(PreGameKind kind) const { return *view_.playButton[static_cast<int>(kind)]; }
    const PreGameView& view() const { return view_; }
    LobbyCharge& lobbyCharge() { return charge_; }

private:
    void onPause() override;

    PreGameView view_;
    LobbyCharge charge_;
};

}  // namespace tallowby
