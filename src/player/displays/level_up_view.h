#pragma once

#include "engine/particles.h"
#include "ui/button.h"

namespace tallowby {

struct LevelUpView {
    /// A card whose amount is written on it.
    struct Reward {
        Node& card;
        Text& amount;
    };

    explicit LevelUpView(Node& panel);

    /// Brings the pieces in one after another, under confetti.
    void celebrate();

    Node& stage;
    Text& title;
    Node& medal;
    Text& playerXPText;
    Image& playerImage;
    ProgressBar& playerXPBarImage;
    Reward coinObject;
    Reward diamondObject;
    Button& claimButton;
    Particles& stars;
    Particles& confetti;
};

}  // namespace tallowby
