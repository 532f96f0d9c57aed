#pragma once

#include "engine/registry.h"
#include "player/look/batsman_figure.h"

namespace tallowby {

/// Dresses the batsman of a game scene, and shows whose turn it is:
/// `figure.attach<ChangeTheColor>(figure)`.
class ChangeTheColor : public Behaviour, public Singleton<ChangeTheColor> {
public:
    static constexpr Color myColor = theme::kSky;
    static constexpr Color opponentColor = theme::kRed;

    ChangeTheColor(Node& node, BatsmanFigure& figure);

    /// Once, when the scene starts. A second later he freezes, until his playback is stopped.
    void ChangeDress(bool isCountrySelect, int teamNo, bool isMyturn);
    void ChangeMyColor(bool mycolor);
    void StopPlayerAnimation();

private:
    Animator& playerAnimator_;
    Image& fullRun_;
};

}  // namespace tallowby
