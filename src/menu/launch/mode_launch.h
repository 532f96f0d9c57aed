#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// Makes the profile's country, or for country 0 its city, the batting side.
void applyProfileSide();

/// Carries on a launch that the ad policy has left unanswered for nine seconds.
Task LoadingTimerWait(Callback goAhead);

/// The ways from the main panel into a Challenge, the lobbies and the bat collection.
class ModeLaunch : public MenuComponent {
public:
    ModeLaunch(Node& root, GameManager& menu);

    void Button_Challenge();
    /// The energy has been paid.
    void Button_Play_Challenge();

    void Button_Multiplayer();
    /// The lobbies, with no checks.
    void showLobbies();

    void OpenBatSystem();
    void Open_BatNGlovesUpdatePanel(MenuState state);
    void Close_BatNGlovesUpdatePanel();

private:
    void GoAheadAfterAdofChallengeProceed();

    JobHandle loadingCorutine2;
};

}  // namespace tallowby
