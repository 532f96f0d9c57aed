/*
 * Tracks whether the game is online and switches the menu's widgets to match. Probe answers are
 * compared with isInternetAvailable, so that a loss acts only when the flag changes: a failed
 * probe of its own shows the popup and starts offline mode, while one reported through CheckNet
 * restarts the app. The panels' lists are walked by setOffline.
 */
#include "frame/offline_mode.h"

#include "contracts/menu.h"
#include "frame/aspect_ratio.h"
#include "frame/audio_manager.h"
#include "frame/connectivity.h"
#include "frame/persistent_objects.h"
#include "ui/input_field.h"

namespace tallowby {

OffineScenarioSystem::OffineScenarioSystem(Node& root) : Behaviour(root), view_(root) {
    CheckAspectRatio::instance().ChangeAspectRatio();
    listen(view_.retryButton.clicked, [this] { Button_Retry(); });
    listen(view_.offlineButton.clicked, [this] { Button_Offline(); });
}

void OffineScenarioSystem::onStart() {
    // Not at creation: a probe can answer at once, and the panels must have filled the lists by then.
    start(checkInternetConnection([this](bool connected) {
        if (!connected) return noteLoss();
        // The probe can answer false and then true, so a success after a loss has to end offline
        // mode. The exchange returns the earlier value, so a success with no loss before it
        // changes nothing.
        if (!std::exchange(isInternetAvailable, true)) ActiveAllObject();
    }));
    AudioManager::instance().Stop_OpponentSearchingSound();
}

void OffineScenarioSystem::CheckNet(bool isConnected) {
    if (std::exchange(isInternetAvailable, isConnected) && !isConnected) fullRestart();
}

void OffineScenarioSystem::CheckNetContinuous() {
    start(checkInternetConnection([this](bool connected) {
        if (!connected) return noteLoss();
        // Sets only the flag, so that a later loss counts as a new one.
        isInternetAvailable = true;
    }));
}

void OffineScenarioSystem::noteLoss() {
    // One probe can report false twice; the second report stops here.
    if (!std::exchange(isInternetAvailable, false)) return;
    logDebug("The connectivity check failed: going offline");
    ActiveNoIternetPopup();
    DeactiveAllObject();
}

void OffineScenarioSystem::ActiveNoIternetPopup() {
    const MenuStatus* menu = MenuStatus::find();
    // Without a MenuStatus nothing holds the popup back, unless it is already showing.
    if (isPopupShown() || (menu && menu->isDonotActiveNoNetwork)) return;
    logDebug("Showing the no-network popup");
    view_.noNetworkPopup.show();
}

void OffineScenarioSystem::Button_Retry() {
    fullRestart();
}

void OffineScenarioSystem::Button_Offline() {
    menuRequests().Close_LoadingBar.raise();
    DeActiveNoIternetPopup();
}

void OffineScenarioSystem::setConnectButton(Button& ConnectButtonObj) {
    // Matches the button to the current mode now; its entry in blurObjects lets setOffline update
    // it later.
    ConnectButtonObj.setActive(isOfflineSenario);
    blurObjects.emplace_back(ConnectButtonObj);
    listen(ConnectButtonObj.clicked, [this] { ConnectButton(); });
}

void OffineScenarioSystem::setOffline(bool offline) {
    isOfflineSenario = offline;
    // A Ref can be empty, so each one is tested before use.
    if (deactiveInputFieldObjects) deactiveInputFieldObjects->setInteractable(!offline);
    for (const auto& button : deactiveObjects) {
        if (button) button->setInteractable(!offline);
    }
    for (const auto& object : invisibleObjects) {
        if (object) object->setActive(!offline);
    }
    for (const auto& object : blurObjects) {
        if (object) object->setActive(offline);
    }
    // Raised last, so that listeners find the flag and the widgets already switched.
    offlineModeChanged.raise(offline);
}

}  // namespace tallowby
