#pragma once

#include <optional>

#include "batting/field/field.h"
#include "batting/rules/ball_record.h"
#include "batting/rules/hand_swing.h"
#include "batting/rules/shot_force.h"

namespace tallowby {

/// A press in this frame that was not on a button or a popup.
bool pressedOnField();

/// How the modes differ.
struct BattingRules {
    /// How much higher a bonus ball bounces.
    float bonusBounce = 0.2f;
    /// How far the fielder's hand turns on each physics step of a ball in play.
    float handStep = HandSwing::kSoloStep;
    ForceTables forces{};
    /// Asked once a frame: is there a batting tap?
    std::function<bool()> tapped = pressedOnField;
};

/// Plays one delivery at a time, the player's own or a replay of a recorded one: the windows, the
/// tap, the swing, the strike and the hand. When to bowl is up to the mode.
///
/// The strike is tested, and the hand swung, on the physics step, so that a shot lands in the same
/// place at any frame rate. The hand swings only while a ball is in play: between balls the frames
/// decide when the next one comes, and they must not decide where the hand then stands.
class BattingEngine : public Behaviour {
public:
    /// The swing starts at the first of these two lines, and meets the ball at the second.
    static constexpr float ShotRange = -1;
    static constexpr float kStrikeLine = -4.015f;
    /// No delivery takes longer: the bowled ball is struck at the end of its life, at the latest.
    static constexpr double kLongestDeliverySeconds = ball_life::kBowledSeconds + ball_life::kStruckSeconds;

    BattingEngine(Node& node, Field& field, BattingRules rules = {});

    /// Also draws the bonus balls, from among the first `TOTAL_BALL`.
    void takeGuard(const BatStats& bat, int TOTAL_BALL);

    /// Of a random type, unless one is given.
    void ThrowBall(std::optional<int> ballType = {});
    /// Ends as it did for its batter. The record must pass canReplay; the bat only sizes the bars.
    void replay(BallRecord record, const BatStats& bat);

    /// Holds the whole field, and takes back a bowled ball that is not yet booked, to be bowled
    /// again. A struck ball stands where it is, and flies on from there after PlayGame.
    void StopGame();
    void PlayGame();
    /// While set there are no taps and no strikes.
    void setGameOver(bool over) { b_IsGameOver_ = over; }

    /// Beyond resting between balls and standing with the held field, the hand is held until its
    /// first release.
    void PlayHandMovement() { isStopHand_ = true; }
    void PauseHandMovement() { isStopHand_ = false; }
    void ResetPlayer();
    void StopAllAnimations();

    const BattingRules& rules() const { return rules_; }
    bool isPaused() const { return b_isGamePaused_; }
    bool isGameOver() const { return b_IsGameOver_; }
    int BALLS_FACED() const { return ballsFaced_; }
    int OPPONENT_BALLS_FACED() const { return ballsReplayed_; }
    /// From a throw or a replay until it is booked or taken back.
    bool isBallInPlay() const { return !isBallGoAhead_; }
    std::optional<float> bowledBallX() const;
    /// Where the latest struck ball started, on the reference scale.
    std::string ballInitPosition() const;
    const HittingWindows& windows() const { return windows_; }
    /// Of the latest delivery; complete once that is booked.
    const BallRecord& record() const { return record_; }

    /// Exactly one of these for each delivery, raised within a physics step.
    Event<const Outcome&> ownBallEnded;
    Event<const Outcome&> replayEnded;

private:
    void onFrame() override;
    void onPhysicsStep() override;
    void onPhysicsStepDone() override;

    void bowl(bool replaying);
    void showWindows(const BatStats& bat);
    /// Also records the angle, for a match's replay.
    void swingHand();
    /// Gives the opponent's hand its next recorded angle.
    void handleHandRotation();
    void tap();
    void playShot(HitType type);
    void followShot();
    void swingBat();
    void HitBall();
    void BallMissed();
    void finishDelivery(Contact contact);

    Field& field_;
    BattingRules rules_;
    BatStats bat_;
    BatStats replayBat_;
    std::vector<int> uniqueNumbers_;
    HandSwing handSwing_;

    enum class Shot { Awaited, Pending, Swinging, Over };

    Ref<BallController> ballInstance_Bowl_;
    BallRecord record_;
    HittingWindows windows_;
    Shot shot_ = Shot::Over;
    Timing timing_ = Timing::None;
    int lastForceX_ = 0;
    std::optional<Vec2> strikeSpot_;
    std::size_t replayedAngles_ = 0;
    int ballsFaced_ = 0;
    int ballsReplayed_ = 0;
    bool replaying_ = false;
    /// The latest delivery is booked or taken back.
    bool isBallGoAhead_ = true;
    /// True while the hand is free to swing.
    bool isStopHand_ = false;
    bool b_isGamePaused_ = false;
    bool b_IsGameOver_ = false;
};

}  // namespace tallowby
