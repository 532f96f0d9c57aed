#pragma once

#include "batting/solo/solo_innings.h"

namespace tallowby {

class SettingManager;

/// What the Challenge and practice controllers share: the set-up, and the panels that interrupt an
/// innings (settings, the quit popup, the player's card).
class SoloMode : public Behaviour {
public:
    SoloInnings& innings() { return innings_; }

protected:
    /// The result follows the deciding ball by this many seconds.
    static constexpr double kResultDelay = 2;

    SoloMode(Node& root, BattingRules rules, std::string exitWarning);

    /// The scoreboard has taken the outcome; the mode now tests for the end.
    virtual void afterBooking(const Outcome& outcome) = 0;
    virtual void onBackKey() = 0;
    virtual void logQuit() = 0;
    virtual bool mayOpenPlayerCard() { return true; }

    /// Music, header, kit and bat, then the scoreboard's reset.
    void setUpInnings();
    /// The innings is decided: its result shows after a gap of kResultDelay, which no panel opened
    /// over play outlives. The result closes the exit popup, the settings and the player's card, as
    /// a match's result does, since there is no play left for them to pause or resume.
    void showResultAfterGap(Callback showResult);
    void logSelectedBat() const;
    void onPause() override;
    /// Pauses, and asks whether to leave.
    void Button_MainMenu();

    /// Each closes its panel if that is open, and says whether it was.
    bool closeExitPopup() { return closePanel(view_.exit.ExitGamePopup); }
    bool Button_ClosePlayerCardPanel() { return closePanel(view_.playerCardPanel); }
    void toggleSettings();

    SoloView view_;
    SoloInnings innings_;

private:
    void onPhysicsStep() override;
    void onFrame() override;

    void Button_ExitGame_Yes();
    void Button_ExitGame_No();
    void Button_OpenPlayerCardPanel();
    bool closePanel(Popup& panel);
    void resumeUnlessCovered();
    void closeInterruptions();

    SettingManager& settingManager;
};

}  // namespace tallowby
