/*
 * Declares the practice mode on top of `SoloMode`, whose hooks it overrides to add the tutorial,
 * the best score and its own end of innings.
 */
#pragma once

#include "batting/practice/practice_view.h"
#include "batting/solo/solo_mode.h"

namespace tallowby {

class EnergyPopup;
class TutorialInnings;

/// The practice scene: a free innings of the chosen length, or of ten wickets.
class PlayOffGameplayController : public SoloMode, public Singleton<PlayOffGameplayController> {
public:
    // Ends the innings even when balls remain.
    static constexpr int WICKETS_SELECTED = 10;

    explicit PlayOffGameplayController(Node& root);

private:
    void onStart() override;
    void afterBooking(const Outcome& outcome) override;
    void onBackKey() override;
    void logQuit() override;
    bool mayOpenPlayerCard() override;

    void ShowGameOver();
    void DeActive_EnergyFillPopUp();
    int numOvers() const { return TOTAL_BALL_ / kBallsInOver; }

    // Taken from the match setup once, at construction, so the length is fixed for the scene.
    int TOTAL_BALL_;
    PracticeView practiceView_;
    // Attached to the root node in the constructor; this is only a reference to it.
    TutorialInnings& tutorial_;
    EnergyPopup& energyPopup_;
};

}  // namespace tallowby
