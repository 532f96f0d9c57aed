#pragma once

#include <vector>

#include "menu/first_run/spotlight.h"
#include "ui/popup.h"

namespace tallowby {

struct PracticeSetupView;

/// The guided steps from the main panel to the first innings.
struct TutorialView {
    TutorialView(Node& parent, const Node& practiceButton, const PracticeSetupView& setup);

    /// Points the glove at that country, or at the first when there is no such country.
    void SetFTUEHandPosition(int country);

    Popup& step1Object;
    Button& welcomeButton;

    Spotlight& step2Object;
    Button& practiceButton;

    Node& step3Object;
    Popup& inner3stepLabel;
    Button& setUpButton;
    Spotlight& countryButton;
    std::vector<Button*> countries;
    Ref<Node> ftueHand;
    Spotlight& overselectionButton;
    Button& oversButton;

    Node& step4Object;
    Spotlight& nextButtonobj;
    Button& playButton;
    Node& ballRightNotifier;
};

}  // namespace tallowby
