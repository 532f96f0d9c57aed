#pragma once

#include "batting/challenge/target_view.h"
#include "batting/solo/solo_mode.h"

namespace tallowby {

class ChallengeResult;

/// The Challenge scene: one innings against the match setup's target, tested after every ball.
class ChallengeGamePlayController : public SoloMode, public Singleton<ChallengeGamePlayController> {
public:
    explicit ChallengeGamePlayController(Node& root);

private:
    void onStart() override;
    void afterBooking(const Outcome& outcome) override;
    void onBackKey() override;
    void logQuit() override;

    void StartGame();
    void showRemaining();
    void decide(bool won);
    void ShowCompleteChallengePanel();
    void ShowGameOver();
    void revive(const Revive& extra);

    ChallengesList target_;
    TargetView targetView_;
    ChallengeResult& result_;
    /// From the deciding ball until a revive plays on.
    bool isDecided_ = false;
};

}  // namespace tallowby
