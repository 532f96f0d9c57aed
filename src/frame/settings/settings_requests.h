#pragma once

#include <string>

#include "contracts/menu.h"
#include "engine/event.h"
#include "engine/registry.h"

namespace tallowby {

/// What the settings' buttons ask of the services, which lie in a higher layer and listen here.
struct SettingsRequests {
    /// Subject, body, address and the mail app's package id.
    Event<const std::string&, const std::string&, const std::string&, const std::string&> SendEmail;
    /// Text and the target app's package id.
    Event<const std::string&, const std::string&> ShareText;
    /// The feedback mail, with a screenshot.
    Event<> OnClickShare;
    Event<> FBLogin;
    Event<> CallFBLogout;
    /// Delete every preference and the save file, and restart the game.
    Event<> wipeLocalData;
    /// The listener sets the flag while the social login is live.
    Event<bool&> askLoggedIn;

    /// Raised by the services: a login has ended, however it went.
    Event<> loginEnded;
};

inline SettingsRequests& settingsRequests() {
    return runWide<SettingsRequests>();
}

/// Behind the loading panel: leaves the social network, forgets the player and restarts.
inline void logOutAndWipe() {
    menuRequests().Active_LoadingPanel.raise();
    settingsRequests().CallFBLogout.raise();
    settingsRequests().wipeLocalData.raise();
}

inline bool isSocialLoginLive() {
    bool loggedIn = false;
    settingsRequests().askLoggedIn.raise(loggedIn);
    return loggedIn;
}

}  // namespace tallowby
