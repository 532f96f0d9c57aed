#pragma once

#include "multiplayer/lobbies/lobby_card_view.h"

namespace tallowby {

class MultiplayerLobbiesSystem;

/// One lobby card: checks that the player may enter, flies the energy in, and selects its lobby.
class LobbyDataManager : public Behaviour {
public:
    LobbyDataManager(Node& row, MultiplayerLobbiesSystem& screen, int position);

    /// A locked card stays disabled.
    void setInteractable(bool interactable);
    /// Calls the flight off, so that it charges and opens nothing.
    void StopTranslateEnergy();

    const LobbyCardView& view() const { return view_; }

private:
    void onShow() override;
    void onHide() override { StopTranslateEnergy(); }

    const LobbyData& lobby() const;
    bool isLocked() const;
    void TranslateEnergy();
    Task MoveEnergy();
    void Button_PlayMultiplayerGame();

    MultiplayerLobbiesSystem& screen_;
    int position_;
    LobbyCardView view_;
    JobHandle flight_;
};

}  // namespace tallowby
