#pragma once

#include "batting/rules/target.h"
#include "batting/solo/solo_view.h"

namespace tallowby {

/// The challenge's target: a popup that sets it, and a plate in the HUD that counts it down.
class TargetView {
public:
    TargetView(Node& root, const SoloView& solo, const ChallengesList& target);

    /// The captions change once the first ball is booked.
    void showRemaining(const ChallengesList& remaining, bool underWay) const;

    Popup& challengeTextPopup;
    Button& startButton;

private:
    struct Row {
        Text& caption;
        Text& value;
    };

    Row addRow(const std::string& name, const char* icon, const char* caption, bool shown);

    Panel& plate_;
    int rowsShown_ = 0;
    Row runs_;
    Row balls_;
    Row wickets_;
};

}  // namespace tallowby
