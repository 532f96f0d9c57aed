#pragma once

#include <vector>

#include "engine/registry.h"
#include "frame/no_network_view.h"

namespace tallowby {

class InputField;

/// The menu's start-up connectivity check, its offline mode and its no-network popup. Attach it to
/// the menu's root before the panels, which then enter their widgets in the lists below.
class OffineScenarioSystem : public Behaviour, public Singleton<OffineScenarioSystem> {
public:
    explicit OffineScenarioSystem(Node& root);

    /// Reports a caller's own probe. The first loss restarts the app.
    void CheckNet(bool isConnected);
    /// Probes again; the result can only switch the offline mode on.
    void CheckNetContinuous();

    void ActiveNoIternetPopup();
    void DeActiveNoIternetPopup() { view_.noNetworkPopup.hide(); }
    bool isPopupShown() const { return view_.noNetworkPopup.isActive(); }

    void Button_Retry();
    void Button_Offline();
    /// Takes the menu's connect button, which shows only in offline mode.
    void setConnectButton(Button& ConnectButtonObj);
    void ConnectButton() { Button_Retry(); }

    bool isInternetAvailable = true;
    bool isOfflineSenario = false;

    /// In offline mode these are not interactable, these hidden and these shown.
    std::vector<Ref<Button>> deactiveObjects;
    Ref<InputField> deactiveInputFieldObjects;
    std::vector<Ref<Node>> invisibleObjects;
    std::vector<Ref<Node>> blurObjects;

    /// The offline mode has been switched on or off.
    Event<bool> offlineModeChanged;

private:
    void onStart() override;
    void noteLoss();
    void DeactiveAllObject() { setOffline(true); }
    void ActiveAllObject() { setOffline(false); }
    void setOffline(bool offline);

    NoNetworkView view_;
};

}  // namespace tallowby
