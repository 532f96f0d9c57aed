#pragma once

#include "batting/practice/tutorial_innings_view.h"
#include "batting/solo/solo_innings.h"

namespace tallowby {

bool isTutorialFinished();

/// The last steps of the first run, played inside the first practice innings: a popup, then a ball
/// that stands still in the Six window until it is hit. It does nothing for a returning player.
class TutorialInnings : public Behaviour {
public:
    TutorialInnings(Node& root, SoloInnings& innings, std::vector<Node*> inActiveDuringFTUE);

    void begin();
    /// The popup is out of the way; until then the countdown waits.
    bool isFTUEFIRSTStepComplete() const { return step_ != Step::TapPopup; }
    /// Whether this frame's press bats. The press that answers the prompt does.
    bool takeTap();

    void noteBooking(const Outcome& outcome);
    void noteGameOver() const;

private:
    enum class Step { None, TapPopup, AwaitingBall, Frozen, Armed, Hit };

    void onPhysicsStepDone() override;

    /// No frozen ball is still to be hit.
    bool isFTUESECONDStepComplete() const { return step_ == Step::None || isFTUEThirdStep(); }
    /// The rest of the tutorial's innings, which is only reported.
    bool isFTUEThirdStep() const { return step_ == Step::Hit; }

    void CompletedFTUE();
    void SecondStepFTUE(float ballX);
    void CompleteSecondStepFTUE();
    /// A pause takes the frozen ball back, so the step starts over with the next one.
    void abandonFrozenBall();
    void thaw(Step next);

    SoloInnings& innings_;
    TutorialInningsView view_;
    std::vector<Node*> inActiveDuringFTUE_;
    Step step_ = Step::None;
    JobHandle arming_;
};

}  // namespace tallowby
