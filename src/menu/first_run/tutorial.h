#pragma once

#include "menu/first_run/tutorial_view.h"
#include "menu/game_manager.h"

namespace tallowby {

/// Leads a newcomer from the main panel through the practice setup. The innings finishes the tutorial.
class MenuTutorial : public MenuComponent {
public:
    MenuTutorial(Node& root, GameManager& menu);

    void begin();
    /// For an adopted account that has done the tutorial elsewhere.
    void dismiss();

private:
    void FirstStepFunction();
    void tapOnPlayOffButton();
    void SecondStepFunction();
    void countrySelectButton(int countrySelect);
    void overselectbutton();
    void thirdStepFunction();
    void PlayoffPlayButton();
    void nextButton();

    TutorialView view_;
};

}  // namespace tallowby
