#pragma once

#include "ui/input_field.h"
#include "ui/screen_frame.h"

namespace tallowby {

/// The profile page: who the player is on the left; his level, side and career on the right.
struct ProfileView {
    explicit ProfileView(Node& panel);

    /// Any index is safe; the city is hidden for -1.
    void showTeam(int country, int city);

    ScreenFrame& frame;

    Node& identity;
    Image& playerProfileImage;
    Button& avatarButton;
    InputField& playerNameInputFiled;
    Button& facebookButton;
    Button& guestButton;

    Node& levelCard;
    ProgressBar& xpBarStatusImage;
    Text& playerXPLevel;
    Text& playerCurrentXPS;

    Node& teamCard;
    Image& countryImage;
    Image& cityImage;
    Text& sideName;
    Button& countryButton;

    Node& careerCard;
    // From the top: matches played, matches won, challenges cleared.
    Text& totalMultiplayerWins;
    Text& totalChallengesCleared;
    Text& totalMultiplayerPlayed;
};

}  // namespace tallowby
