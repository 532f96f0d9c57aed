#pragma once

#include "ui/popup.h"

namespace tallowby {

struct TutorialInningsView {
    explicit TutorialInningsView(Node& root);

    /// Points the prompt at that world x of the pitch.
    void showPrompt(float ballX) const;
    /// The prompt now asks for the tap.
    void showArmed() const;

    /// Explains the tap before the first ball.
    Popup& lastStepFTUE;
    Button& gotIt;
    /// Asks for the tap on the frozen ball. It blocks nothing.
    Node& SecondFTUE;
    Node& finger;
    Node& bubble;
    Text& headline;
};

}  // namespace tallowby
