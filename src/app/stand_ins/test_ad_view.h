#pragma once

#include "platform/outside/ad_networks.h"
#include "ui/button.h"

namespace tallowby {

/// A test ad over the whole screen: its label, the film, the countdown and the ways out.
struct TestAdView {
    explicit TestAdView(Node& parent);

    void showPlaying(AdFormat format, std::string_view source);
    void showProgress(double secondsLeft, double seconds);
    void showEnd(AdFormat format);

    Node& screen;
    Text& sourceText;
    Text& statusText;
    Text& countdownText;
    ProgressBar& progress;
    Button& skipButton;
    Button& closeButton;
};

}  // namespace tallowby
