#pragma once

#include "batting/solo/solo_view.h"
#include "ui/button_row.h"

namespace tallowby {

struct ResultLook {
    std::string panelName;
    /// The start of the names of the texts and pictures: "gameOver".
    std::string prefix;
    std::string title;
};

/// The end of an innings: a title, a card with the player and his runs, room beside it for the mode's
/// own, and a row for buttons.
struct ResultView {
    static constexpr Vec2 kBesideSize{460, 390};

    ResultView(Node& root, const SoloView& sceneView, const ResultLook& look);

    /// Fills the card from the local player as he stands now.
    void show(int runs, bool celebrate) const;
    void hide() const;
    bool isShown() const { return panel.isActive(); }

    /// To the row under the card, at its place from the left; see ButtonRow.
    Button& addButton(int place, std::string name, float width, ButtonLook look) const;

    const SoloView& scene;
    Node& panel;
    Particles& confettiRain;
    Node& content;
    Image& ribbon;
    Panel& card;
    Image& rays;
    PlayerPlate player;
    Text& runText;
    /// The strip under the runs, for what the innings earned.
    Node& footer;
    Particles& confettiBlast;
    Node& beside;
    ButtonRow& buttons;
};

}  // namespace tallowby
