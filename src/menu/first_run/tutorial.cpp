/*
 * Walks a newcomer through welcome, the PRACTICE press, the practice setup and PLAY, hiding one
 * step's node and showing the next as the view's buttons are clicked. No step number is kept:
 * which nodes are active is the whole state. The tutorial's buttons lie over the real ones, so the
 * handlers that stand in for a real press call the practice setup themselves.
 */
#include "menu/first_run/tutorial.h"

#include "contracts/analytics.h"
#include "frame/audio_manager.h"
#include "menu/home/main_panel.h"
#include "menu/launch/practice_setup.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

int ownCountry() {
    return countryTeam(PlayerProfileManager::instance().PlayerSelectedCountry()).id;
}

}  // namespace

MenuTutorial::MenuTutorial(Node& root, GameManager& menu)
    : MenuComponent(root, menu),
      view_(menu.stage().layer(MenuLayer::FirstRun), menu.mainPanel().view().practiceButton,
            menu.practiceSetup().view()) {
    listen(view_.welcomeButton.clicked, [this] { FirstStepFunction(); });
    listen(view_.practiceButton.clicked, [this] { tapOnPlayOffButton(); });
    listen(view_.setUpButton.clicked, [this] { SecondStepFunction(); });
    for (int i = 0; i < std::ssize(view_.countries); ++i) {
        // `i` is captured by value because the loop's variable is gone by the time of a click.
        listen(view_.countries[i]->clicked, [this, i] { countrySelectButton(i); });
    }
    listen(view_.oversButton.clicked, [this] { overselectbutton(); });
    listen(view_.playButton.clicked, [this] { nextButton(); });
}

void MenuTutorial::begin() {
    // Step 4 needs no test of its own, since step 3's node stays shown beneath it until dismiss().
    const bool underWay = view_.step2Object.isActive() || view_.step3Object.isActive();
    if (!underWay) view_.step1Object.show();
}

void MenuTutorial::dismiss() {
    view_.step1Object.hide();
    view_.step2Object.hide();
    view_.step3Object.hide();
    // Step 4 hangs beside step 3 rather than under it, so hiding step 3 would leave it on screen.
    PlayoffPlayButton();
}

void MenuTutorial::FirstStepFunction() {
    view_.step1Object.hide();
    view_.step2Object.show();
}

void MenuTutorial::tapOnPlayOffButton() {
    menu_.practiceSetup().Button_PlayOff();
    view_.step2Object.hide();
    view_.step3Object.show();
    view_.inner3stepLabel.show();
    menu_.practiceSetup().Select_CountryTeam(ownCountry());
    logTutorialStep(ftueKeys::tutorial_start);
}

void MenuTutorial::SecondStepFunction() {
    view_.inner3stepLabel.hide();
    // This is the team that tapOnPlayOffButton() selected, so the glove starts on the current
    // choice.
    view_.SetFTUEHandPosition(ownCountry());
    view_.countryButton.show();
}

void MenuTutorial::countrySelectButton(int countrySelect) {
    playClick();
    view_.countryButton.hide();
    view_.overselectionButton.show();
    menu_.practiceSetup().Select_CountryTeam(countrySelect);
    logTutorialStep(ftueKeys::select_country);
}

void MenuTutorial::overselectbutton() {
    playClick();
    view_.overselectionButton.hide();
    thirdStepFunction();
    logTutorialStep(ftueKeys::select_overs);
}

void MenuTutorial::thirdStepFunction() {
    view_.step4Object.show();
}

void MenuTutorial::PlayoffPlayButton() {
    view_.step4Object.hide();
}

void MenuTutorial::nextButton() {
    playClick();
    menu_.practiceSetup().Button_Play_PlayOff();
    dismiss();
    logTutorialStep(ftueKeys::next_step_selection);
}

}  // namespace tallowby
