/*
 * Takes a newcomer from login through the details to the tutorial, choosing the step from two
 * stored flags. scheduleStart leads after a short delay to StartTutorial, which shows the login
 * panel or, after a first login, the tutorial if it is pending. Both ways of logging in end in the
 * details panel, whose proceeded event brings finishLogin; that sets the login flag and goes
 * through scheduleStart again. Leaving the game with the details unfinished wipes the local data.
 */
#include "menu/first_run/ftue_manager.h"

#include "contracts/analytics.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "frame/settings/settings_requests.h"
#include "frame/toast.h"
#include "menu/first_run/details_form.h"
#include "menu/first_run/tutorial.h"
#include "menu/shell/back_key.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/local_wipe.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

constexpr double kStartDelaySeconds = 0.2;
constexpr double kProfileWaitSeconds = 15;

bool hasLoggedIn() {
    return prefs().getInt(pref::kFirstLogin) != 0;
}

bool hasDoneTutorial() {
    return prefs().getInt(pref::kFtueFinish) != 0;
}

}  // namespace

FTUEManager::FTUEManager(Node& root, GameManager& menu)
    : MenuComponent(root, menu),
      guard_(menu.stage().layer(MenuLayer::FirstRun).add(wholeParent({}, true))),
      login_(menu.stage().layer(MenuLayer::FirstRun)),
      details_(menu.stage().layer(MenuLayer::FirstRun).attach<DetailsForm>()),
      tutorial_(root.attach<MenuTutorial>(menu)) {
    guard_.setBlocksPointer(true);
    listen(login_.guestButton.clicked, [this] { Button_Guest(); });
    listen(login_.socialButton.clicked, [this] { Button_Facebook(); });
    listen(details_.facebookButtonObj().clicked, [this] { LoginFBInDetailsPanel(); });
    listen(details_.proceeded, [this] { finishLogin(); });

    FacebookLoginScript& social = FacebookLoginScript::instance();
    // Once the first login is done, a later social login must not bring the details panel back,
    // and its picture must not touch the form.
    listen(social.loginSucceeded, [this] {
        if (!hasLoggedIn()) Open_DetailsPanel();
    });
    listen(settingsRequests().loginEnded, [this] { endSocialLogin(); });
    listen(social.ownPictureArrived, [this](const Picture& picture) {
        if (!hasLoggedIn()) details_.AssignFBImage(picture);
    });
    listen(menuRequests().CheckFTUEComplete, [this] { CheckFTUEComplete(); });
    listen(menuRequests().showAdoptedProfile, [this] { details_.AssignCityAndCountry(); });

    // The back key closes an open avatar picker and is refused otherwise.
    menu.backKey().serveFirstRun(
        [this] { details_.isAvatarPanelOpen() ? details_.CloseAvatarPanel() : BackKey::refuse(); });
    scheduleStart();
}

void FTUEManager::scheduleStart() {
    // A player with both flags set is not blocked during the delay.
    guard_.setActive(!hasLoggedIn() || !hasDoneTutorial());
    after(kStartDelaySeconds, [this] { StartTutorial(); });
}

void FTUEManager::StartTutorial() {
    guard_.hide();
    // Stores the flag as exactly 0 or 1, the form that the test for 1 in CheckFTUEComplete relies
    // on.
    prefs().setInt(pref::kFirstLogin, hasLoggedIn());
    if (hasLoggedIn()) return showTutorialIfPending();
    login_.loginPanel.show();
    FirebaseEventManager::FirebaseCallEventStrings(EventName::loading_screen, ParameterName::ftue, "");
}

void FTUEManager::CheckFTUEComplete() {
    menu_.stage().AdLoadingpanel().hide();
    // Before the first login this just takes the overlay down, so the tutorial cannot start behind
    // the login or details panel.
    if (prefs().getInt(pref::kFirstLogin) == 1) showTutorialIfPending();
}

void FTUEManager::showTutorialIfPending() {
    prefs().setInt(pref::kFtueFinish, hasDoneTutorial());
    hasDoneTutorial() ? tutorial_.dismiss() : tutorial_.begin();
}

void FTUEManager::Button_Guest() {
    PlayerProfileManager::instance().setLoginType(kGuestLogin);
    // The login type and the proposed avatar must be set before the panel opens, since opening
    // reads both: one for the social button, the other for the picture.
    details_.proposeGuest();
    Open_DetailsPanel();
}

void FTUEManager::Button_Facebook() {
    if (requireNetwork()) FacebookLoginScript::instance().FBLogin();
}

void FTUEManager::LoginFBInDetailsPanel() {
    if (!requireNetwork()) return;
    // Set before the login starts, because the login may send the game to the background, and
    // onPause would then take it for an abandoned form and wipe the data.
    isFacebookButtonClickOnProceed = true;
    details_.facebookButtonObj().hide();
    FacebookLoginScript::instance().FBLogin();
}

void FTUEManager::endSocialLogin() {
    // A desktop's login does not leave the game, so no resume comes to clear this.
    isFacebookButtonClickOnProceed = false;
    // The button was hidden when the login began; it comes back if the player is still not logged
    // in.
    details_.facebookButtonObj().setActive(!FacebookLoginScript::isLoggedIn());
}

void FTUEManager::Open_DetailsPanel() {
    login_.loginPanel.hide();
    details_.open();
}

void FTUEManager::finishLogin() {
    // Must come before scheduleStart, which reads it; otherwise the login panel would be shown
    // again.
    prefs().setInt(pref::kFirstLogin, 1);
    // The profile request's acceptance or failure takes the overlay down; a refusal would not.
    menu_.stage().AdLoadingpanel().show();
    // Limits the wait to 15 seconds when no answer takes the overlay down sooner.
    after(kProfileWaitSeconds, [this] { menu_.stage().AdLoadingpanel().hide(); });
    scheduleStart();
}

// True while the details are open and not yet accepted, unless the player left for a social login
// started from that panel.
bool FTUEManager::isAbandoningDetails() const {
    return !hasLoggedIn() && details_.isOpen() && !isFacebookButtonClickOnProceed;
}

void FTUEManager::onPause() {
    if (!isAbandoningDetails()) return;
    FacebookLoginScript::instance().CallFBLogout();
    // Done on pause already, since a game in the background can be ended without ever resuming.
    wipeLocalData();
}

void FTUEManager::onResume() {
    if (isAbandoningDetails()) {
        // Nothing may be entered into the wiped profile meanwhile.
        menu_.stage().AdLoadingpanel().show();
        wipeLocalDataAndRestart();
    }
    // Cleared after the test above, so that the return from the login itself is excused and the
    // next departure counts again.
    isFacebookButtonClickOnProceed = false;
}

}  // namespace tallowby
