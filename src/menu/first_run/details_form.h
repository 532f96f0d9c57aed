#pragma once

#include "menu/first_run/login_view.h"

namespace tallowby {

/// The first run's details panel. Nothing reaches the profile before Proceed.
class DetailsForm : public Behaviour {
public:
    explicit DetailsForm(Node& layer);

    void open();
    bool isOpen() const { return view_.detailPanel.isActive(); }
    void proposeGuest();
    void AssignFBImage(const Picture& picture);
    void AssignCityAndCountry();
    Button& facebookButtonObj() const { return view_.facebookButtonObj; }

    bool isAvatarPanelOpen() const { return view_.avatarSelectPanel.isShown(); }
    void CloseAvatarPanel() { view_.avatarSelectPanel.hide(); }

    /// The details have been stored and sent.
    Event<> proceeded;

private:
    void onFrame() override;
    void CheckBadString();
    void withdrawWarningOnceValid();
    void Open_AvatarPanel();
    void Button_Ok_AvatarPanel();
    void showAvatar();
    void Button_Proceed();

    DetailsView view_;
    int playerImageValue = 0;
};

}  // namespace tallowby
