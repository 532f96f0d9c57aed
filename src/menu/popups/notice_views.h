/*
 * Holds the parts of each notice popup that its owner shows, hides or listens to.
 */
#pragma once

#include <vector>

#include "ui/popup.h"

namespace tallowby {

struct NotEnoughView {
    explicit NotEnoughView(Node& parent);

    // Declared first because members are initialised in declaration order and the others are built
    // inside it.
    Popup& notEnoughPopup;
    Node& notEnoughCoinsObject;
    Node& notEnoughDiamondsObject;
    Button& okButton;
};

struct MoreGamesView {
    explicit MoreGamesView(Node& parent);

    Popup& moreGamesPanel;
    std::vector<Button*> icons;
};

struct BadWordView {
    explicit BadWordView(Node& parent);

    Popup& badWordPopuppanel;
    Button& okButton;
};

struct QuitView {
    explicit QuitView(Node& parent);

    Popup& quitPopup;
    Button& noButton;
    Button& yesButton;
};

}  // namespace tallowby
