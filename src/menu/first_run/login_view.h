#pragma once

#include "player/panels/avatar_picker.h"
#include "player/panels/country_city_chooser.h"
#include "ui/input_field.h"

namespace tallowby {

/// The first thing a newcomer sees: the logo, and the two ways in.
struct LoginView {
    explicit LoginView(Node& parent);

    Node& loginPanel;
    Button& guestButton;
    Button& socialButton;
};

/// The newcomer's name, avatar and team.
struct DetailsView {
    explicit DetailsView(Node& parent);

    Node& detailPanel;
    Node& sheet;
    Button& avatarButton;
    Image& playerImage;
    Text& playerXPLevel;
    InputField& playerNameInputFiled;
    Text& vaildTextObject;
    CountryCityChooser& side;
    Button& facebookButtonObj;
    Button& proceedButton;
    AvatarPicker& avatarSelectPanel;
};

}  // namespace tallowby
