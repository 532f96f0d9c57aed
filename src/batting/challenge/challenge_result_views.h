#pragma once

#include "batting/solo/result_view.h"

namespace tallowby {

/// Home, and beside it the gold button that plays again for one energy; offline that one hides, and
/// the row closes up.
struct PlayAgainRow {
    void setInteractable(bool interactable) const;

    Button& home;
    Button& again;
    /// The hollow on that button into which the energy flies.
    Node& darkEnergy;
};

struct ChallengeWonView {
    ChallengeWonView(Node& root, const SoloView& scene, int coins);

    void showXpGain(int xp);

    ResultView result;
    PlayAgainRow buttons;
    Text& gameOver_XPIncreaseText;
    Node& coinRefImage;
};

struct ChallengeLostView {
    ChallengeLostView(Node& root, const SoloView& scene);

    void showShortfall(int runs) const;
    /// Shows one of the two revive buttons, pulsing, in place of the other.
    void offer(Button& button) const;
    /// Greys whichever is on show.
    void withdrawOffer() const;

    ResultView result;
    PlayAgainRow buttons;
    Text& shortfallText;
    Button& reviveButton;
    Text& reviveText;
    Button& reviveContinueButton;
    Text& reviveContiueText;
};

/// Sends an energy icon from the wallet's bar to a button's hollow.
void flyEnergy(const SoloView& scene, const Node& darkEnergy, double seconds);

}  // namespace tallowby
