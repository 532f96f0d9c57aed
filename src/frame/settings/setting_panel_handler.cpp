#include "frame/settings/setting_panel_handler.h"

#include "contracts/menu.h"
#include "engine/app.h"
#include "frame/settings/settings_requests.h"
#include "frame/toast.h"

namespace tallowby {
namespace {

constexpr const char* appPackageId = "com.google.android.gm";

}  // namespace

SettingPanelHandler::SettingPanelHandler(Node& node, const SettingsLinksView& view)
    : Behaviour(node), view_(view) {
    listen(view_.privacyButton.clicked, [this] { Button_PrivacyPolics(); });
    listen(view_.supportButton.clicked, [this] { Button_Support(); });
    listen(view_.shareButton.clicked, [this] { Button_Share(); });
    if (!view_.moreGamesButton) return;
    listen(view_.moreGamesButton->clicked, [this] { Button_MoreGames(); });
    listen(view_.facebookLogin_Button->clicked, [this] { FBLogin(); });
    listen(view_.facebookLogout_Button->clicked, [this] { FB_Logout(); });
    listenWhileShown(settingsRequests().loginEnded, [this] { showLoginState(); });
}

void SettingPanelHandler::onShow() {
    showLoginState();
    SetData();
}

void SettingPanelHandler::showLoginState() {
    if (!view_.facebookLogin_Button) return;
    const bool loggedIn = isSocialLoginLive();
    view_.facebookLogin_Button->setActive(!loggedIn);
    view_.facebookLogout_Button->setActive(loggedIn);
}

void SettingPanelHandler::SetData() {
    const DeviceFacts& device = platform().device().facts();
    sub = fmt::format("Ingame Feedback:- DID: {0}", device.uniqueId);
    message = fmt::format(
        "\nGame Version: {0}\n OS:{1}\n Device Model: {2}\n SystemMemory: {3} \n GPU: {4} \n Device ID: {5} "
        "\n \n "
        "Please write below your feedback/issue: ",
        settings().text("appVersion"), device.operatingSystem, device.model, device.systemMemoryMegabytes,
        device.graphicsMemoryMegabytes, device.uniqueId);
}

void SettingPanelHandler::Button_PrivacyPolics() {
    platform().device().openUrl(settings().text("addresses.privacy"));
}

void SettingPanelHandler::Button_MoreGames() {
    menuRequests().Active_moreGamesPanel.raise();
}

void SettingPanelHandler::Button_Support() {
    settingsRequests().SendEmail.raise(sub, message, settings().text("support.email"), appPackageId);
}

void SettingPanelHandler::Button_Share() {
    const std::string SHARE_MSG = settings().text("support.shareMessage");
    settingsRequests().ShareText.raise(SHARE_MSG + "\n" + settings().text("addresses.store"), "");
}

void SettingPanelHandler::FBLogin() {
    if (!requireNetwork()) return;
    view_.facebookLogin_Button->hide();
    settingsRequests().FBLogin.raise();
}

void SettingPanelHandler::FB_Logout() {
    if (!requireNetwork()) return;
    logDebug("##### NEW ####  Active_LoadingPanel FB_Logout SettingHandler");
    menuRequests().Active_LoadingPanel.raise();
    settingsRequests().CallFBLogout.raise();
    settingsRequests().wipeLocalData.raise();
}

}  // namespace tallowby
