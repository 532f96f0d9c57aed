/*
 * Runs a delivery from bowl() to finishDelivery(), for the player's own ball and for a replay
 * alike. A tap, or in a replay the recorded x, leads through playShot() to followShot(), which
 * starts the swing and strikes as the ball passes two lines; the field's decided event then books
 * the outcome. Own balls fill record_ along the way and replays read from it. shot_ tracks the
 * stroke, while isBallGoAhead_ tells whether the delivery is already closed.
 */
#include "batting/play/batting_engine.h"

#include <fmt/core.h>

#include "batting/field/hud_positioner.h"
#include "batting/play/hit_area_manager.h"
#include "batting/rules/bonus_balls.h"
#include "engine/app.h"

namespace tallowby {
namespace {

constexpr double kMissSwingDelay = 0.05;
constexpr double kRestAfterMiss = 0.5;
constexpr double kRestAfterHit = 0.7;
/// A recorded tap may have been rounded on its way here; the nearest step is the one meant.
constexpr float kHalfStep = -BallFlight::xSpeed / 2;

}  // namespace

bool pressedOnField() {
    return app().input().pointerPressed() && !app().input().pressedOverInterface();
}

BattingEngine::BattingEngine(Node& node, Field& field, BattingRules rules)
    : Behaviour(node), field_(field), rules_(std::move(rules)), handSwing_(rules_.handStep) {
    listen(field_.decided, [this](Contact contact) { finishDelivery(contact); });
}

void BattingEngine::takeGuard(const BatStats& bat, int TOTAL_BALL) {
    bat_ = bat;
    uniqueNumbers_ = drawBonusBalls(TOTAL_BALL, bat.reduceStumpHitValue, app().random());
}

void BattingEngine::ThrowBall(std::optional<int> ballType) {
    // Tested before the count goes up, so ball numbers start at 0 here: the first ball is a bonus
    // ball if 0 was drawn.
    const bool isBounsBall = std::ranges::count(uniqueNumbers_, ballsFaced_) > 0;
    const int Ball_Number = ballType ? *ballType : app().random().range(1, kBallTypes + 1);
    record_ = {.ballNumber = Ball_Number, .isBallBouns = isBounsBall, .ballHitForceX = lastForceX_};
    ++ballsFaced_;
    showWindows(bat_);
    bowl(false);
}

void BattingEngine::replay(BallRecord record, const BatStats& bat) {
    record_ = std::move(record);
    replayBat_ = bat;
    replayedAngles_ = 0;
    ++ballsReplayed_;
    field_.opponentCatchingHand.setCanCatch(record_.playerCatch);
    bowl(true);
}

void BattingEngine::bowl(bool replaying) {
    replaying_ = replaying;
    isBallGoAhead_ = false;
    shot_ = Shot::Awaited;
    timing_ = Timing::None;
    field_.playerCatchingHand.setActive(!replaying);
    field_.opponentCatchingHand.setActive(replaying);
    field_.batsman.animator().stopPlayback();
    ResetPlayer();
    ballInstance_Bowl_ =
        field_.bowl(BallFlight(record_.ballNumber, record_.isBallBouns ? rules_.bonusBounce : 0));
}

void BattingEngine::showWindows(const BatStats& bat) {
    const int type = record_.ballNumber;
    windows_ = SetUpperAndLowerBound(type, HitAreaManager::instance().limitsForPlayer(type), bat);
    field_.bars.showWindows(type, windows_);
}

void BattingEngine::StopGame() {
    b_isGamePaused_ = true;
    field_.hold(true);
    shot_ = Shot::Over;
    ResetPlayer();
    // Without a bowled ball, or with the delivery closed, there is nothing to take back. Otherwise
    // the exchange closes it, so that a late contact books nothing.
    if (!ballInstance_Bowl_ || std::exchange(isBallGoAhead_, true)) return;
    ballInstance_Bowl_->ResetStump();
    ballInstance_Bowl_->destroy();
    // Gives the number back, so that the next throw has the same place in the bonus draw.
    --(replaying_ ? ballsReplayed_ : ballsFaced_);
}

void BattingEngine::PlayGame() {
    b_isGamePaused_ = false;
    field_.hold(false);
    field_.batsman.animator().stopPlayback();
}

std::optional<float> BattingEngine::bowledBallX() const {
    return ballInstance_Bowl_ ? std::optional(ballInstance_Bowl_->worldPosition().x) : std::nullopt;
}

std::string BattingEngine::ballInitPosition() const {
    return strikeSpot_ ? fmt::format("({}, {})", strikeSpot_->x, strikeSpot_->y) : "";
}

void BattingEngine::onFrame() {
    if (b_isGamePaused_ || b_IsGameOver_) return;
    if (rules_.tapped() && ballInstance_Bowl_ && !replaying_ && shot_ == Shot::Awaited) tap();
}

void BattingEngine::onPhysicsStep() {
    if (isBallGoAhead_ || field_.isHeld()) return;
    replaying_ ? handleHandRotation() : swingHand();
}

void BattingEngine::onPhysicsStepDone() {
    if (b_isGamePaused_ || b_IsGameOver_ || !ballInstance_Bowl_) return;
    // The ball moves towards lower x in whole steps. Had the recorded x been rounded down a
    // little, a plain comparison would fire one step late; half a step of slack forgives that.
    if (replaying_ && shot_ == Shot::Awaited && *bowledBallX() <= record_.ballPosX + kHalfStep) {
        showWindows(replayBat_);
        // playShot() takes Zero for a miss, so a recorded hit of that type goes in as Two; the
        // strike itself still gets the recorded type.
        const HitType struck = record_.ballHitType == HitType::Zero ? HitType::Two : record_.ballHitType;
        playShot(record_.ballHit ? struck : HitType::Zero);
    }
    followShot();
}

void BattingEngine::swingHand() {
    RotateHand& hand = field_.playerCatchingHand;
    if (isStopHand_) hand.setAngle(hand.angle() + handSwing_.advance());
    // Stored while the hand is held as well, so that the list has one angle for each step and a
    // replay stays in time.
    record_.handRotationZ.push_back(hand.angle());
}

void BattingEngine::handleHandRotation() {
    if (replayedAngles_ < record_.handRotationZ.size())
        field_.opponentCatchingHand.setAngle(record_.handRotationZ[replayedAngles_++]);
}

void BattingEngine::tap() {
    record_.ballPosX = *bowledBallX();
    // A tap after the delivery is closed counts as a miss, wherever the ball is.
    record_.ballHitType = isBallInPlay() ? windows_.classOf(record_.ballPosX) : HitType::Zero;
    if (record_.ballHitType == HitType::Zero) timing_ = windows_.timingOf(record_.ballPosX);
    field_.bars.markTap(ballInstance_Bowl_->worldPosition(), record_.ballHitType);
    playShot(record_.ballHitType);
    // A ball already past ShotRange starts the swing now and not at the next physics step; after a
    // miss shot_ is Over and this does nothing.
    followShot();
}

void BattingEngine::playShot(HitType type) {
    StopAllAnimations();
    shot_ = type == HitType::Zero ? Shot::Over : Shot::Pending;
    if (type == HitType::Zero) after(kMissSwingDelay, [this] { BallMissed(); });
}

void BattingEngine::followShot() {
    const float x = *bowledBallX();
    if (shot_ == Shot::Pending && x <= ShotRange) {
        shot_ = Shot::Swinging;
        swingBat();
        // Both the distance and the speed are negative, so the quotient counts steps: if a step
        // were 0.4, 3 units would give 7.5, rounded up to 8. The lower bound covers a ball already
        // at the line.
        const float stepsLeft = std::max(1.f, std::ceil((kStrikeLine - x) / BallFlight::xSpeed));
        field_.batsman.meetBallIn(stepsLeft * static_cast<float>(FrameTime::kPhysicsStep));
    }
    if (shot_ == Shot::Swinging && x <= kStrikeLine) HitBall();
}

void BattingEngine::HitBall() {
    shot_ = Shot::Over;
    const float offSetAngle = HUDPositioner::offSetAngle();
    // Own shots start from a fixed force and store it converted by getMasterForce(); a replay
    // feeds the stored value back through getCurrentForce() with the current angle.
    const int forceX = getCurrentForce(replaying_ ? record_.ballHitForceX : kShotForceX, offSetAngle);
    if (!replaying_) {
        record_.ballHit = true;
        record_.ballHitForceX = lastForceX_ = getMasterForce(forceX, offSetAngle);
        record_.ballHitForceY = app().random().pick(rules_.forces.of(record_.ballHitType));
    }
    const Vec2 force{static_cast<float>(forceX), static_cast<float>(record_.ballHitForceY)};
    strikeSpot_ = getMasterVector(ballInstance_Bowl_->worldPosition(), offSetAngle);
    field_.strike(*ballInstance_Bowl_.get(), force, record_.ballHitType);
    after(kRestAfterHit, [this] { ResetPlayer(); });
}

void BattingEngine::BallMissed() {
    swingBat();
    after(kRestAfterMiss, [this] { ResetPlayer(); });
}

void BattingEngine::swingBat() {
    StopAllAnimations();
    field_.batsman.animator().setBool(batsman::kHitBall, true);
}

void BattingEngine::ResetPlayer() {
    StopAllAnimations();
    field_.batsman.animator().setBool(batsman::kNormal, true);
}

void BattingEngine::StopAllAnimations() {
    field_.batsman.animator().setBool(batsman::kHitBall, false);
    field_.batsman.animator().setBool(batsman::kNormal, false);
}

void BattingEngine::finishDelivery(Contact contact) {
    // The first contact closes the delivery; later ones are dropped, which keeps it to one event.
    if (std::exchange(isBallGoAhead_, true)) return;
    Outcome outcome = outcomeOf(contact, replaying_ ? ballsReplayed_ : ballsFaced_);
    outcome.timing = timing_;
    if (replaying_) return replayEnded.raise(outcome);
    // Filled in before the event is raised, because a listener may read record().
    record_.playerCatch = contact == Contact::Hand;
    if (record_.playerCatch) record_.rotationHandZ = field_.playerCatchingHand.angle();
    ownBallEnded.raise(outcome);
}

}  // namespace tallowby
