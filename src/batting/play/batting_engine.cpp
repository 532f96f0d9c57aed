#include "batting/play/batting_engine.h"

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
    : Behaviour(node), field_(field), rules_(std::move(rules)) {
    listen(field_.decided, [this](Contact contact) { finishDelivery(contact); });
}

void BattingEngine::takeGuard(const BatStats& bat, int totalBalls) {
    bat_ = bat;
    uniqueNumbers_ = drawBonusBalls(totalBalls, bat.reduceStumpHitValue, app().random());
}

void BattingEngine::ThrowBall(std::optional<int> ballType) {
    record_ = {.ballNumber = ballType ? *ballType : app().random().range(1, kBallTypes + 1),
               .isBallBouns = std::ranges::count(uniqueNumbers_, ballsFaced_) > 0,
               .ballHitForceX = lastForceX_};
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
    inPlay_ = true;
    wicketFell_ = false;
    shot_ = Shot::Awaited;
    timing_ = Timing::None;
    field_.playerCatchingHand.setActive(!replaying);
    field_.opponentCatchingHand.setActive(replaying);
    field_.batsman.animator().stopPlayback();
    ResetPlayer();
    ball_ = field_.bowl(BallFlight(record_.ballNumber, record_.isBallBouns ? rules_.bonusBounce : 0));
}

void BattingEngine::showWindows(const BatStats& bat) {
    const int type = record_.ballNumber;
    windows_ = SetUpperAndLowerBound(type, HitAreaManager::instance().limitsForPlayer(type), bat);
    field_.bars.showWindows(type, windows_);
}

void BattingEngine::StopGame() {
    paused_ = true;
    handReleased_ = false;
    shot_ = Shot::Over;
    ResetPlayer();
    if (!ball_) return;
    ball_->setPaused(true);
    if (!std::exchange(inPlay_, false)) return;
    ball_->destroy();
    --(replaying_ ? ballsReplayed_ : ballsFaced_);
}

void BattingEngine::PlayGame() {
    paused_ = false;
    field_.batsman.animator().stopPlayback();
    if (ball_) ball_->setPaused(false);
}

std::optional<float> BattingEngine::bowledBallX() const {
    return ball_ ? std::optional(ball_->worldPosition().x) : std::nullopt;
}

void BattingEngine::onFrame() {
    if (paused_ || gameOver_) return;
    if (rules_.handPace == BattingRules::HandPace::EachFrame && handReleased_ && !wicketFell_) swingHand();
    if (rules_.tapped() && ball_ && !replaying_ && shot_ == Shot::Awaited) tap();
}

void BattingEngine::onPhysicsStep() {
    if (!inPlay_) return;
    if (replaying_) {
        if (replayedAngles_ < record_.handRotationZ.size())
            field_.opponentCatchingHand.setAngle(record_.handRotationZ[replayedAngles_++]);
    } else if (rules_.handPace == BattingRules::HandPace::EachPhysicsStep) {
        if (handReleased_) swingHand();
        record_.handRotationZ.push_back(field_.playerCatchingHand.angle());
    }
}

void BattingEngine::onPhysicsStepDone() {
    if (paused_ || gameOver_ || !ball_) return;
    if (replaying_ && shot_ == Shot::Awaited && *bowledBallX() <= record_.ballPosX + kHalfStep) {
        showWindows(replayBat_);
        const HitType struck = record_.ballHitType == HitType::Zero ? HitType::Two : record_.ballHitType;
        playShot(record_.ballHit ? struck : HitType::Zero);
    }
    followShot();
}

void BattingEngine::swingHand() {
    RotateHand& hand = field_.playerCatchingHand;
    hand.setAngle(hand.angle() + handSwing_.advance());
}

void BattingEngine::tap() {
    record_.ballPosX = *bowledBallX();
    record_.ballHitType = inPlay_ ? windows_.classOf(record_.ballPosX) : HitType::Zero;
    if (record_.ballHitType == HitType::Zero) timing_ = windows_.timingOf(record_.ballPosX);
    playShot(record_.ballHitType);
    followShot();
}

void BattingEngine::playShot(HitType type) {
    StopAllAnimations();
    field_.bars.markTap(ball_->worldPosition(), type);
    shot_ = type == HitType::Zero ? Shot::Over : Shot::Pending;
    if (type == HitType::Zero) after(kMissSwingDelay, [this] { BallMissed(); });
}

void BattingEngine::followShot() {
    const float x = *bowledBallX();
    if (shot_ == Shot::Pending && x <= kSwingLine) {
        shot_ = Shot::Swinging;
        swingBat();
        const float stepsLeft = std::max(1.f, std::ceil((kStrikeLine - x) / BallFlight::xSpeed));
        field_.batsman.meetBallIn(stepsLeft * static_cast<float>(FrameTime::kPhysicsStep));
    }
    if (shot_ == Shot::Swinging && x <= kStrikeLine) HitBall();
}

void BattingEngine::HitBall() {
    shot_ = Shot::Over;
    const float offSetAngle = HUDPositioner::offSetAngle();
    const int forceX = getCurrentForce(replaying_ ? record_.ballHitForceX : kShotForceX, offSetAngle);
    if (!replaying_) {
        record_.ballHit = true;
        record_.ballHitForceX = lastForceX_ = getMasterForce(forceX, offSetAngle);
        record_.ballHitForceY = app().random().pick(rules_.forces.of(record_.ballHitType));
    }
    const Vec2 force{static_cast<float>(forceX), static_cast<float>(record_.ballHitForceY)};
    field_.strike(*ball_.get(), force, record_.ballHitType);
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
    if (!std::exchange(inPlay_, false)) return;
    Outcome outcome = outcomeOf(contact, replaying_ ? ballsReplayed_ : ballsFaced_);
    outcome.timing = timing_;
    wicketFell_ = outcome.wickets > 0;
    if (replaying_) return replayEnded.raise(outcome);
    record_.playerCatch = contact == Contact::Hand;
    if (record_.playerCatch) record_.rotationHandZ = field_.playerCatchingHand.angle();
    ownBallEnded.raise(outcome);
}

}  // namespace tallowby
