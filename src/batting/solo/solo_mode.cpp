/*
 * Joins the solo innings to the panels around it: settings, exit popup and player card. A panel
 * that opens stops play, and one that closes goes through resumeUnlessCovered, so play goes on
 * when none of the three is left. setUpInnings readies the bat, kit and music and opens the
 * scorebook, and showResultAfterGap clears the panels away before the result.
 */
#include "batting/solo/solo_mode.h"

#include <fmt/format.h>

#include "batting/play/bat_stats.h"
#include "batting/tuning/configuration.h"
#include "contracts/analytics.h"
#include "contracts/match_setup.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/aspect_ratio.h"
#include "frame/audio_manager.h"
#include "frame/settings/setting_manager.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {

SoloMode::SoloMode(Node& root, BattingRules rules, std::string exitWarning)
    : Behaviour(root),
      view_(root, std::move(exitWarning)),
      innings_(root, view_, std::move(rules)),
      settingManager(root.attach<SettingManager>()) {
    if (app().isDev()) view_.hud.attach<HittingAreaConfiguration>(solo_layer::kPrompts);
    applyFourByThreeRule();
    listen(innings_.booked, [this](const Outcome& outcome) { afterBooking(outcome); });
    // toggleSettings itself neither stops nor resumes play; these two events do, however the
    // settings come to open or close.
    listen(settingManager.opening, [this] { innings_.interrupt(); });
    listen(settingManager.closing, [this] { resumeUnlessCovered(); });
    listen(view_.settingsButton.clicked, [this] {
        playClick();
        toggleSettings();
    });
    listen(view_.homeButton.clicked, [this] { Button_MainMenu(); });
    listen(view_.exit.yes.clicked, [this] { Button_ExitGame_Yes(); });
    listen(view_.exit.no.clicked, [this] { Button_ExitGame_No(); });
    listen(view_.playerCardPanel.closeButton().clicked, [this] { Button_ClosePlayerCardPanel(); });
    for (Popup* popup : {&view_.exit.ExitGamePopup, &view_.playerCardPanel})
        listen(popup->opened, PopupSound);
    listen(view_.badge.clicked, [this] { Button_OpenPlayerCardPanel(); });
}

void SoloMode::setUpInnings() {
    AudioManager::instance().Stop_MainMenuMusic();
    AudioManager::instance().Play_InGameMusic();
    view_.badge.plate.show(PlayerSummary::local());

    const MatchSetup& setup = matchSetup();
    const int selecetedBatId = PlayerProfileManager::instance().SelectedBatIdValue();
    innings_.engine().takeGuard(statsOfBat(selecetedBatId), setup.selectedOverTotalBalls);
    view_.field.batsman.setBat(selecetedBatId);
    view_.field.kit.ChangeDress(setup.isCountrySelected, setup.selectTeamNumber, true);
    // The default outcome is the reset, so the scoreboard and the listeners of booked see the
    // innings open. It is booked after the engine has its bat and ball total.
    innings_.CalculateAllThings({});
}

void SoloMode::showResultAfterGap(Callback showResult) {
    after(kResultDelay, [this, showResult = std::move(showResult)] {
        closeInterruptions();
        showResult();
    });
}

// Hides the popups directly, since closePanel would try to resume after each one. Open settings
// resume through their closing event, hence the early return. After a finished innings the resume
// reaches the engine, but startBowling still bowls nothing.
void SoloMode::closeInterruptions() {
    view_.exit.ExitGamePopup.hide();
    view_.playerCardPanel.hide();
    if (settingManager.isOpen()) return toggleSettings();
    resumeUnlessCovered();
}

void SoloMode::logSelectedBat() const {
    FirebaseEventManager::FirebaseCallEventStrings(
        EventName::bat_select, ParameterName::Bat_selected,
        fmt::format("bat_{}", PlayerProfileManager::instance().SelectedBatIdValue()));
}

void SoloMode::onPhysicsStep() {
    if (app().input().takeBackPress()) onBackKey();
}

void SoloMode::onFrame() {
    // The tutorial's frozen ball stops the physics steps, and the key must still get its answer.
    if (frameTime().scale == 0) onPhysicsStep();
}

void SoloMode::onPause() {
    // The call is a toggle, so with the settings already open it would close them. A milestone
    // popup has stopped play already, and a finished innings has no play to stop.
    if (!innings_.isGameOver() && !settingManager.isOpen() && !innings_.isMilestoneShown()) toggleSettings();
}

void SoloMode::toggleSettings() {
    settingManager.OpenNCloseSettingPanel();
}

void SoloMode::Button_MainMenu() {
    playClick();
    // Unlike interrupt, this leaves a milestone popup standing. If the player stays, no ball is
    // bowled until that popup is dismissed.
    innings_.StopGame();
    view_.exit.ExitGamePopup.show();
}

void SoloMode::Button_ExitGame_Yes() {
    playClick();
    // Cancels the bowling and any milestone still due, so neither goes off while the menu is being
    // loaded.
    innings_.finish();
    logQuit();
    app().scenes().load(scene::kMainMenu);
}

void SoloMode::Button_ExitGame_No() {
    playClick();
    closeExitPopup();
}

void SoloMode::Button_OpenPlayerCardPanel() {
    playClick();
    if (!mayOpenPlayerCard()) return;
    // Runs after the permission check, so a refused tap makes its click but leaves play alone.
    innings_.interrupt();
    view_.playerCardPanel.show();
}

// Gives whether there was a panel to close, so a caller can go on to something else if not. The
// panel is hidden before the resume, which would otherwise count it as still covering the game.
bool SoloMode::closePanel(Popup& panel) {
    if (!panel.isActive()) return false;
    panel.hide();
    resumeUnlessCovered();
    return true;
}

void SoloMode::resumeUnlessCovered() {
    // The app's pause can open the settings on top of another panel; the last one closed resumes.
    if (settingManager.isOpen() || view_.exit.ExitGamePopup.isActive() || view_.playerCardPanel.isActive())
        return;
    innings_.PlayGame();
}

}  // namespace tallowby
