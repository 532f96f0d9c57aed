#pragma once

#include "engine/registry.h"
#include "frame/settings/settings_view.h"

namespace tallowby {

/// The links of a settings panel: privacy, more games, support mail, sharing and the social login.
class SettingPanelHandler : public Behaviour, public Singleton<SettingPanelHandler> {
public:
    SettingPanelHandler(Node& node, const SettingsLinksView& view);

    void Button_PrivacyPolics();
    void Button_MoreGames();
    void Button_Support();
    void Button_Share();
    void FBLogin();
    void FB_Logout();
    /// Writes the support mail's subject and body.
    void SetData();

private:
    void onShow() override;
    void showLoginState();

    SettingsLinksView view_;
    std::string sub;
    std::string message;
};

}  // namespace tallowby
