/*
 * Leads a new player through the first hit as a chain of steps. The popup comes first; once it is
 * dismissed, the ball is watched on each physics step until it enters the Six window, where time
 * stops. After a short wait a tap is accepted, time runs again, and the bookings that follow are
 * reported. A finished tutorial leaves the step at `None`, and taps then go straight to the field.
 */
#include "batting/practice/tutorial_innings.h"

#include "batting/play/hit_area_manager.h"
#include "contracts/analytics.h"
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "frame/audio_manager.h"

namespace tallowby {
namespace {

constexpr int kTutorialBallType = 1;
constexpr int uLevel = 1;
/// Long enough for a tap that was already on its way not to skip the prompt.
constexpr double kArmingSeconds = 1;

}  // namespace

bool isTutorialFinished() {
    return prefs().getInt(pref::kFtueFinish) != 0;
}

TutorialInnings::TutorialInnings(Node& root, SoloInnings& innings, std::vector<Node*> inActiveDuringFTUE)
    : Behaviour(root), innings_(innings), view_(root), inActiveDuringFTUE_(std::move(inActiveDuringFTUE)) {
    listen(view_.gotIt.clicked, [this] { CompletedFTUE(); });
    listen(innings_.stopped, [this] { abandonFrozenBall(); });
}

void TutorialInnings::begin() {
    if (isTutorialFinished()) return;
    step_ = Step::TapPopup;
    view_.lastStepFTUE.show();
    for (Node* node : inActiveDuringFTUE_) node->hide();
    // The frozen ball is looked up with this type's limits, so the bowled ball has to be of the
    // same type.
    innings_.fixedBallType = kTutorialBallType;
    innings_.holdHand(true);
}

void TutorialInnings::CompletedFTUE() {
    playClick();
    step_ = Step::AwaitingBall;
    view_.lastStepFTUE.hide();
    logTutorialStep(ftueKeys::tap_popup);
}

void TutorialInnings::onPhysicsStepDone() {
    // On the physics step, so that a slow frame cannot carry the ball through the window.
    const std::optional<float> x = innings_.engine().bowledBallX();
    if (step_ != Step::AwaitingBall || !x) return;
    // The level is fixed too, so the player's own level does not move the window.
    const WindowLimits limits = HitAreaManager::instance().limitsFor(uLevel, kTutorialBallType);
    if (HittingWindow{limits.startXmin, limits.startXmax}.holds(*x)) SecondStepFTUE(*x);
}

void TutorialInnings::SecondStepFTUE(float ballX) {
    // Leaving `AwaitingBall` at once keeps a further physics step from freezing the same ball
    // again.
    step_ = Step::Frozen;
    view_.showPrompt(ballX);
    app().setTimeScale(0);
    // Counted in real time, since the time scale is now 0 and a scaled delay would not run out.
    arming_ = afterReal(kArmingSeconds, [this] {
        step_ = Step::Armed;
        view_.showArmed();
    });
}

bool TutorialInnings::takeTap() {
    // True before the tutorial begins and after its hit. In between, a press counts only in
    // `Armed`, so one made while the ball is still rolling in does nothing.
    if (isFTUESECONDStepComplete())
        return isTutorialFinished() ? pressedOnField() : app().input().pointerPressed();
    if (step_ != Step::Armed || !app().input().pointerPressed()) return false;
    CompleteSecondStepFTUE();
    return true;
}

void TutorialInnings::CompleteSecondStepFTUE() {
    thaw(Step::Hit);
    innings_.fixedBallType.reset();
    logTutorialStep(ftueKeys::hit_ball_1);
}

void TutorialInnings::abandonFrozenBall() {
    if (step_ == Step::Frozen || step_ == Step::Armed) thaw(Step::AwaitingBall);
}

void TutorialInnings::thaw(Step next) {
    step_ = next;
    // Without this, a pause during `Frozen` would let the old job set `Armed` with no ball
    // waiting.
    arming_.cancel();
    view_.SecondFTUE.hide();
    app().setTimeScale(1);
}

void TutorialInnings::noteBooking(const Outcome& outcome) {
    if (!isFTUEThirdStep()) return;
    // Ball 1 logs `tutorial_result_1` and ball 3 the value two above it, so those enum values must
    // stay consecutive. Balls beyond the first over are not logged.
    if (outcome.Balls >= 1 && outcome.Balls <= kBallsInOver)
        logTutorialStep(
            static_cast<ftueKeys>(static_cast<int>(ftueKeys::tutorial_result_1) + outcome.Balls - 1));

    // The controls come back even when a welcome reply has marked the tutorial finished meanwhile.
    for (Node* node : std::exchange(inActiveDuringFTUE_, {})) node->show();
    innings_.holdHand(false);
    if (isTutorialFinished()) return;
    prefs().setInt(pref::kFtueFinish, 1);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FTUE_COMPLETED);
}

void TutorialInnings::noteGameOver() const {
    if (!isFTUEThirdStep()) return;
    logTutorialStep(ftueKeys::tutorial_game_over);
    logTutorialStep(ftueKeys::tutorial_ended);
}

}  // namespace tallowby
