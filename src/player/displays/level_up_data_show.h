#pragma once

#include "player/displays/level_up_view.h"

namespace tallowby {

/// The level-up popup, which fills and celebrates whenever its panel is shown:
/// `root.add(wholeParent("LevelUpPanel", true)).attach<LevelUpDataShow>()`.
class LevelUpDataShow : public Behaviour {
public:
    explicit LevelUpDataShow(Node& panel) : Behaviour(panel), view_(panel) {}

    /// The scene listens to it and calls Button_ClaimReward, as its back key does.
    Button& claimButton() const { return view_.claimButton; }
    void Button_ClaimReward();
    /// For a pause, from which the app may never come back. False when no reward is on show.
    bool payAtOnce();
    /// Flies the reward to the counters. It is credited once, a second later, whatever happens.
    void AnimationPlay();

private:
    void onShow() override;

    LevelUpView view_;
    JobHandle payment_;
};

}  // namespace tallowby
