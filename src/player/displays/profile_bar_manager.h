#pragma once

#include "ui/graphics.h"

namespace tallowby {

/// What a scene's bar has of these; the rest stay null.
struct ProfileBarWidgets {
    Text* coinValueText = nullptr;
    Text* diamondsValueText = nullptr;
    Text* xpLevelValueText = nullptr;
    Text* playerNameText = nullptr;
    Image* playerProfileImage = nullptr;
    ProgressBar* xpBarStatusImage = nullptr;
    /// From when the bar is shown, flying coins and diamonds land on these.
    Node* coinEndPoint = nullptr;
    Node* diamondEndPoint = nullptr;
};

/// Keeps a bar's figures current while it is shown: `bar.attach<ProfileBarManager>(widgets)`.
class ProfileBarManager : public Behaviour {
public:
    ProfileBarManager(Node& node, const ProfileBarWidgets& widgets);

private:
    void onShow() override;

    void ApplesChanged(int Coins);
    void ApplesDiamondsChanged(int Diamonds);
    void ApplesXPChanged(int Xplevel);
    void ApplesBarStatusChanged(float xpBarfillValue);
    void SetPlayerName(const std::string& playerName);
    void SetPlayerImage(const Picture& playerImage);

    ProfileBarWidgets widgets_;
};

}  // namespace tallowby
