#pragma once

#include "batting/solo/result_view.h"
#include "batting/solo/solo_view.h"

namespace tallowby {

/// What practice adds to the shared view.
struct PracticeView {
    PracticeView(Node& root, const SoloView& solo);

    void showSide(Picture flag, const std::string& name, int overs) const;
    void showBestScore(int best) const;

    Panel& sidePlate;
    Image& playerFlag;
    Text& sideText;
    Text& bestScoreText;

    ResultView result;
    Image& resultFlag;
    Text& resultSideText;
    Text& resultBestText;
    Button& homeButton;
    Button& retryButton;
    /// Only with the developer's buttons.
    Button& energyButton;
};

}  // namespace tallowby
