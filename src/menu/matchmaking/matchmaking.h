#pragma once

#include "menu/game_manager.h"
#include "menu/matchmaking/matchmaking_view.h"

namespace tallowby {

class MainSocketConnection;

/// The search for an opponent, from the pre-game panel's Play to the match scene. In seconds:
///
///    0   the screen opens, with a back button        5   the back button goes
///    7   the socket connects                        39   time-out; the lobbies at 41
///
/// Every way out gives the lobby charge back; finding an opponent hands it to the match.
class Matchmaking : public MenuComponent {
public:
    Matchmaking(Node& root, GameManager& menu);

    void Button_Play_MultiPlayer();
    void Button_BackTOLobby() { Button_LeftSearchPanel(false); }
    void Button_LeftSearchPanel(bool isIntrupt);

private:
    void onPause() override;
    void onMenuStart();
    void reEnterForRematch();

    void GoAheadAfterAdofMultiplayerProceed();
    void AssignPlayerName();
    void StartGameTimer(int secondsLeft);
    void DeActiveBackButton();
    void ConnectSocket();
    void onConnectivity(bool online);
    void AssignOpponentName();
    void LoadMultiplayerScene();

    /// Refunds the charge, and stops all that was still to come.
    void endSearch();
    void timeOut();
    void BackTOLobby(bool isIntrupt);

    MainSocketConnection& client_;
    MatchmakingView view_;
    JobHandle loadingCorutine;
    JobHandle searchCountdown_;
    /// Whichever step towards the connection is next.
    JobHandle connecting_;
};

}  // namespace tallowby
