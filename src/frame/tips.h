#pragma once

#include <string>
#include <vector>

#include "ui/graphics.h"

namespace tallowby {

/// The packaged loading tips.
std::vector<std::string> loadingTips();

/// Shows one tip after another in the Text that it is attached to, never the same twice running.
class TipsChangeManager : public Behaviour {
public:
    explicit TipsChangeManager(Node& text, std::vector<std::string> tips = loadingTips(),
                               double secondsEach = 3);

private:
    void onShow() override;
    void onHide() override { changing_.cancel(); }
    void ChangeTips();

    Text& tipText;
    std::vector<std::string> tipsArray;
    double waitTime;
    int LastRand = 0;
    JobHandle changing_;
};

}  // namespace tallowby
