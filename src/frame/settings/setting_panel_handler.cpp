/*
 * Turns clicks on a settings panel's links into web pages, menu requests and requests to the
 * services. The constructor wires the buttons. Showing the panel then matches the login buttons to
 * the live login and writes the support mail's subject and body, which the support button later
 * sends as they stand.
 */
#include "frame/settings/setting_panel_handler.h"

#include "contracts/menu.h"
#include "engine/app.h"
#include "frame/open_address.h"
#include "frame/settings/device_report.h"
#include "frame/settings/settings_requests.h"
#include "frame/toast.h"

namespace tallowby {

SettingPanelHandler::SettingPanelHandler(Node& node, const SettingsLinksView& view)
    : Behaviour(node), view_(view) {
    listen(view_.privacyButton.clicked, [this] { Button_PrivacyPolics(); });
    listen(view_.supportButton.clicked, [this] { Button_Support(); });
    listen(view_.shareButton.clicked, [this] { Button_Share(); });
    listen(view_.feedbackButton.clicked, [] { settingsRequests().OnClickShare.raise(); });
    // forMenu sets all three optional links and forInnings none, so this one test covers the two
    // login buttons as well.
    if (!view_.moreGamesButton) return;
    listen(view_.moreGamesButton->clicked, [this] { Button_MoreGames(); });
    listen(view_.facebookLogin_Button->clicked, [this] { FBLogin(); });
    listen(view_.facebookLogout_Button->clicked, [this] { FB_Logout(); });
    // A login that ends while the panel is hidden is not lost, since onShow asks for the state
    // again.
    listenWhileShown(settingsRequests().loginEnded, [this] { showLoginState(); });
}

void SettingPanelHandler::onShow() {
    showLoginState();
    SetData();
}

void SettingPanelHandler::showLoginState() {
    // onShow also calls this for the innings panel, which has no login buttons.
    if (!view_.facebookLogin_Button) return;
    const bool loggedIn = isSocialLoginLive();
    view_.facebookLogin_Button->setActive(!loggedIn);
    view_.facebookLogout_Button->setActive(loggedIn);
}

void SettingPanelHandler::SetData() {
    sub = feedbackSubject();
    message = deviceReport() + " \n \n Please write below your feedback/issue: ";
}

void SettingPanelHandler::Button_PrivacyPolics() {
    const std::string privacyPolicyString = settings().text("addresses.privacy");
    start(openWebPage(privacyPolicyString));
}

void SettingPanelHandler::Button_MoreGames() {
    menuRequests().Active_moreGamesPanel.raise();
}

void SettingPanelHandler::Button_Support() {
    settingsRequests().SendEmail.raise(sub, message, settings().text("support.email"), kMailAppPackageId);
}

void SettingPanelHandler::Button_Share() {
    const std::string SHARE_MSG = settings().text("support.shareMessage");
    settingsRequests().ShareText.raise(SHARE_MSG + "\n" + settings().text("addresses.store"), "");
}

void SettingPanelHandler::FBLogin() {
    if (!requireNetwork()) return;
    // Hidden at once, so that a second tap cannot ask for another login. If the login fails,
    // loginEnded brings the button back through showLoginState.
    view_.facebookLogin_Button->hide();
    settingsRequests().FBLogin.raise();
}

void SettingPanelHandler::FB_Logout() {
    if (!requireNetwork()) return;
    logDebug("##### NEW ####  Active_LoadingPanel FB_Logout SettingHandler");
    // This asks for more than a logout: the preferences and the save file go too. When
    // requireNetwork refuses, nothing is wiped.
    logOutAndWipe();
}

}  // namespace tallowby
