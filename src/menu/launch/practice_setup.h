#pragma once

#include "menu/game_manager.h"
#include "menu/launch/practice_setup_view.h"

namespace tallowby {

/// Chooses the side and the overs of a practice innings, and launches it.
class PracticeSetup : public MenuComponent {
public:
    PracticeSetup(Node& root, GameManager& menu);

    void Button_PlayOff();
    void Select_CountryTeam(int teamNo) { selectSide(true, teamNo); }
    void Select_CityTeam(int teamNo) { selectSide(false, teamNo); }
    void Button_Play_PlayOff();

    const PracticeSetupView& view() const { return view_; }

private:
    enum class Tab { Countries, Cities };

    void Selectsecation(Tab tab);
    void selectSide(bool isCountry, int teamNo);
    void SelectOversSecation(int noOfOver);
    void Button_BackTeamSelection();

    PracticeSetupView view_;
};

}  // namespace tallowby
