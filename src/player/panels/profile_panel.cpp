/*
 * Drives the profile page: it fills the view from the profile and the wallet, and turns edits into
 * profile changes and backend requests. While the page is shown, events from those sources refresh
 * it through showDetails(). The avatar and country pickers live in separate sheets; the avatar
 * choice is applied here, whereas the country panel applies its own. Name and avatar edits follow
 * one pattern, storing locally first and then adding the request.
 */
#include "player/panels/profile_panel.h"

#include "contracts/menu.h"
#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "frame/offline_mode.h"
#include "frame/settings/settings_requests.h"
#include "frame/toast.h"
#include "names/name_rule.h"
#include "platform/log.h"
#include "player/displays/profile_bar_manager.h"
#include "player/displays/profile_widgets.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

PlayerProfileManager& profile() {
    return PlayerProfileManager::instance();
}

}  // namespace

ProfilePanel::ProfilePanel(Node& panel, Node& sheets)
    : Behaviour(panel),
      view_(panel),
      avatars_(sheets.add<AvatarPicker>(wholeParent("AvatarPanel", true))),
      countries_(sheets.attach<CountryCityPanel>()) {
    // The view's members are references, so these pointers lead to the widgets themselves and not
    // into view_.
    panel.attach<ProfileBarManager>(ProfileBarWidgets{.xpLevelValueText = &view_.playerXPLevel,
                                                      .playerProfileImage = &view_.playerProfileImage,
                                                      .xpBarStatusImage = &view_.xpBarStatusImage});
    listenWhileShown(EconomyManager::instance().xpBarStatusEvent, [this](float) { showDetails(); });
    listenWhileShown(profile().detailsChanged, [this] { showDetails(); });
    listenWhileShown(profile().changePlayerName,
                     [this](const std::string& name) { view_.playerNameInputFiled.setText(name); });
    // When a login ends without success while online, this brings back the button that FBLogin()
    // hid.
    listenWhileShown(settingsRequests().loginEnded, [this] { showLoginButton(isSocialLoginLive()); });

    view_.playerNameInputFiled.setMaxLength(kMaxTypedNameLength);
    listen(view_.playerNameInputFiled.editEnded, [this] { SaveInputFilledName(); });
    listen(view_.avatarButton.clicked, [this] { OpenAvatarPanel(); });
    listen(avatars_.okButton().clicked, [this] { Button_Ok_AvatarPanel(); });
    listen(avatars_.closeButton().clicked, [this] { CloseAvatarPanel(); });
    listen(view_.countryButton.clicked, [this] { countries_.OpenCountry_n_City_Panel(); });
    listen(view_.facebookButton.clicked, [this] { FBLogin(); });
    // Being static, the handler can be passed without a lambda that captures the panel.
    listen(view_.guestButton.clicked, FB_Logout);
    followOfflineMode();
}

/// A change made offline would never reach the backend.
void ProfilePanel::followOfflineMode() {
    OffineScenarioSystem& frame = OffineScenarioSystem::instance();
    // The input field is assigned, replacing what was set before, while the two buttons are
    // appended to the list.
    frame.deactiveInputFieldObjects = view_.playerNameInputFiled;
    frame.deactiveObjects.emplace_back(view_.avatarButton);
    frame.deactiveObjects.emplace_back(view_.countryButton);
    listenWhileShown(frame.offlineModeChanged, [this](bool) { showDetails(); });
}

void ProfilePanel::onShow() {
    // The name is filled in here and not in showDetails(), which also runs on XP and offline
    // events and would wipe a half-typed name.
    view_.playerNameInputFiled.setText(profile().PlayerName());
    showDetails();
}

void ProfilePanel::showDetails() {
    const EconomyManager& wallet = EconomyManager::instance();
    view_.playerCurrentXPS.setText(fmt::format("XP : {}/{}", wallet.masterXp(), wallet.nextLevelXPRequire()));

    const CareerTotals career = profile().career();
    view_.totalMultiplayerWins.setText(matchesPlayedText(career));
    view_.totalChallengesCleared.setText(matchesWonText(career));
    view_.totalMultiplayerPlayed.setText(fmt::format("Challenges Cleared : {}", career.challengesCleared));

    view_.showTeam(profile().PlayerSelectedCountry(), profile().PlayerSelectedCity());
    showLoginButton(!profile().isGuest());
}

void ProfilePanel::showLoginButton(bool loggedIn) {
    // Offline, both buttons are hidden. Online, exactly one is active: login for a guest, logout
    // for a player who is logged in.
    const bool online = !OffineScenarioSystem::instance().isOfflineSenario;
    view_.facebookButton.setActive(online && !loggedIn);
    view_.guestButton.setActive(online && loggedIn);
}

void ProfilePanel::SaveInputFilledName() {
    const EconomyManager& wallet = EconomyManager::instance();
    const std::string typed = view_.playerNameInputFiled.text();
    // The warning does not end the save; the text goes on through CheckMessage() below.
    if (wallet.IsBadWordInString(typed)) menuRequests().badWordPopuppanel.raise();

    const std::string name = playerNameFrom(wallet.CheckMessage(typed));
    // If nothing usable is left of the typed text, the field goes back to the saved name and no
    // request is added.
    if (name.empty()) return view_.playerNameInputFiled.setText(profile().PlayerName());
    profile().setPlayerName(name);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FBID);
}

void ProfilePanel::OpenAvatarPanel() {
    // Must run each time before showing, since it records the value to which CloseAvatarPanel()
    // returns.
    avatars_.InitialSetAvatarValue(profile().PlayerImageValue());
    avatars_.show();
}

void ProfilePanel::CloseAvatarPanel() {
    playClick();
    // Moves the mark back, so that currentSelectedImage() does not keep a choice the player
    // dropped.
    avatars_.ResetAvatarPanel();
    avatars_.hide();
}

void ProfilePanel::Button_Ok_AvatarPanel() {
    playClick();
    avatars_.hide();
    // The choice is kept in a member of the picker, so it can still be read after hiding. The
    // value is stored before SetPlayerImage() is called and the request is added.
    profile().setPlayerImageValue(avatars_.currentSelectedImage());
    profile().SetPlayerImage();
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FBID);
}

void ProfilePanel::FBLogin() {
    if (!requireNetwork()) return;
    // Hidden so that a second click cannot raise another login; loginEnded decides which button
    // shows next.
    view_.facebookButton.hide();
    settingsRequests().FBLogin.raise();
}

void ProfilePanel::FB_Logout() {
    // Without a network nothing is wiped, and the player stays logged in.
    if (requireNetwork()) logOutAndWipe();
}

}  // namespace tallowby
