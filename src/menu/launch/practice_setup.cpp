/*
 * Runs the practice screen, where a side and a number of overs are chosen before the scene loads.
 * Each choice is written at once to the shared match setup and to the preferences, so Play has
 * nothing left to gather. Opening the screen already chooses both: the overs come back from the
 * preferences, while the side comes from the profile.
 */
#include "menu/launch/practice_setup.h"

#include "contracts/match_setup.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "menu/home/main_panel.h"
#include "menu/launch/practice_rules.h"
#include "menu/launch/set_country_selection.h"
#include "menu/shell/navigation.h"
#include "player/displays/slider_manager.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

constexpr std::string_view kTeamSelect = "TeamSelect";
constexpr std::string_view kOverSelect = "OverSelect";

}  // namespace

PracticeSetup::PracticeSetup(Node& root, GameManager& menu)
    : MenuComponent(root, menu), view_(menu.stage().panel(MenuPanel::PracticeSetup)) {
    listen(menu.mainPanel().view().practiceButton.clicked, [this] { Button_PlayOff(); });
    listen(view_.frame.backButton().clicked, [this] { Button_BackTeamSelection(); });
    listen(view_.countryButton.clicked, [this] { Selectsecation(Tab::Countries); });
    listen(view_.cityButton.clicked, [this] { Selectsecation(Tab::Cities); });
    listen(view_.playButton.clicked, [this] { Button_Play_PlayOff(); });

    // A button's place in its list is the number passed on, so the lists have to keep the order of
    // the teams and of kPracticeOvers. `i` is captured by value because each listener outlives its
    // turn of the loop.
    const auto bind = [this](const std::vector<Choice>& choices, void (PracticeSetup::*select)(int)) {
        for (int i = 0; i < std::ssize(choices); ++i) {
            listen(choices[i].button->clicked, [this, select, i] { (this->*select)(i); });
        }
    };
    bind(view_.countryTeamButtons, &PracticeSetup::Select_CountryTeam);
    bind(view_.cityTeamButtons, &PracticeSetup::Select_CityTeam);
    bind(view_.overSelectButton, &PracticeSetup::SelectOversSecation);
    // On the sheet rather than on the grid, which a change of tabs shows again with another side chosen.
    view_.teamSheet.attach<SetCountrySelection>(view_.countryTeamButtons);
}

void PracticeSetup::Button_PlayOff() {
    playClick();
    menu_.navigation().open(MenuPanel::PracticeSetup, MenuState::PracticeSetup);
    matchSetup().gameType = GameType::PlayOff;

    // Always the player's own country, whatever was chosen last time.
    const int side = std::max(0, PlayerProfileManager::instance().PlayerSelectedCountry());
    if (side < kFirstCityValue) {
        Selectsecation(Tab::Countries);
        Select_CountryTeam(side);
    } else {
        const int city = cityTeam(side - kFirstCityValue).id;
        Selectsecation(Tab::Cities);
        view_.cityPages.GoToDirectState(city / PracticeSetupView::kCitiesPerPage);
        Select_CityTeam(city);
    }

    const int overs = prefs().getInt(kOverSelect);
    // A stored value outside 0 to 5 becomes 0, which is one over; passed on as it is, it would
    // make at() throw.
    SelectOversSecation(overs >= 0 && overs < std::ssize(kPracticeOvers) ? overs : 0);
}

// Changes which teams are displayed and leaves the chosen side alone.
void PracticeSetup::Selectsecation(Tab tab) {
    view_.showTab(tab == Tab::Countries);
    playClick();
}

void PracticeSetup::selectSide(bool isCountry, int teamNo) {
    // Both grids are marked again, the unused one with kNoTeam, so a choice in one clears the mark
    // in the other.
    markChosen(view_.countryTeamButtons, isCountry ? teamNo : kNoTeam);
    markChosen(view_.cityTeamButtons, isCountry ? kNoTeam : teamNo);

    const TeamName& team = isCountry ? countryTeam(teamNo) : cityTeam(teamNo);
    MatchSetup& setup = matchSetup();
    setup.isCountrySelected = isCountry;
    setup.selectTeamNumber = teamNo;
    setup.selectedTeamName = team.HalfName;
    setup.selectedTeamFullName = team.FullName;
    // The offset keeps both lists in one number: country 3 is stored as 3 and city 3 as 13.
    // Country indexes have to stay below 10 for the two to remain distinct.
    prefs().setInt(kTeamSelect, isCountry ? teamNo : teamNo + kFirstCityValue);
    AudioManager::instance().Play_Button2ClickSound();
}

void PracticeSetup::SelectOversSecation(int noOfOver) {
    markChosen(view_.overSelectButton, noOfOver);
    // Button 3 stands for 4 overs, so the match setup gets 24 balls.
    matchSetup().selectedOverTotalBalls = kPracticeOvers.at(noOfOver) * kBallsPerOver;
    prefs().setInt(kOverSelect, noOfOver);
    playClick();
}

void PracticeSetup::Button_BackTeamSelection() {
    menu_.navigation().GotoMainMenu();
}

void PracticeSetup::Button_Play_PlayOff() {
    AudioManager::instance().Play_EnergyFillSound();
    app().scenes().load(scene::kPractice);
}

}  // namespace tallowby
