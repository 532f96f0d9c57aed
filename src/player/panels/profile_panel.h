#pragma once

#include "player/panels/avatar_picker.h"
#include "player/panels/country_city_panel.h"
#include "player/panels/profile_view.h"

namespace tallowby {

/// The menu's profile page, with its name entry, its social buttons and its two pickers.
class ProfilePanel : public Behaviour {
public:
    /// The pickers go into `sheets`, above the top bar.
    ProfilePanel(Node& panel, Node& sheets);

    Button& backButton() const { return view_.frame.backButton(); }
    Node& AvatarPanel() const { return avatars_; }
    Node& Country_n_CityPanel() const { return countries_.panel(); }
    void CloseAvatarPanel();

private:
    void onShow() override;
    void followOfflineMode();
    void showDetails();
    void showLoginButton(bool loggedIn);

    void SaveInputFilledName();
    void OpenAvatarPanel();
    void Button_Ok_AvatarPanel();
    void FBLogin();
    static void FB_Logout();

    ProfileView view_;
    AvatarPicker& avatars_;
    CountryCityPanel& countries_;
};

}  // namespace tallowby
