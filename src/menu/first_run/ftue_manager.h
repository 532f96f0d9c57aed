#pragma once

#include "menu/first_run/login_view.h"
#include "menu/game_manager.h"

namespace tallowby {

class DetailsForm;
class MenuTutorial;

/// The first run: login, then the details, then the tutorial. "FirstLogin" and "FTUEFinish" carry
/// its progress across runs.
class FTUEManager : public MenuComponent {
public:
    FTUEManager(Node& root, GameManager& menu);

private:
    void onPause() override;
    void onResume() override;

    void scheduleStart();
    void StartTutorial();
    void CheckFTUEComplete();
    void showTutorialIfPending();

    void Button_Guest();
    void Button_Facebook();
    void LoginFBInDetailsPanel();
    void endSocialLogin();
    void Open_DetailsPanel();
    void finishLogin();
    bool isAbandoningDetails() const;

    /// Keeps presses from the menu in the moment before a first-run panel appears.
    Node& guard_;
    LoginView login_;
    DetailsForm& details_;
    MenuTutorial& tutorial_;
    bool isFacebookButtonClickOnProceed = false;
};

}  // namespace tallowby
