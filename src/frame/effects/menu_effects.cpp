/*
 * Animates menu decorations. The flash and the path follower run as tasks that start a tween and
 * then wait for as long as it lasts, while the spin and the waypoint walk advance on each frame by
 * the time that has passed.
 */
#include "frame/effects/menu_effects.h"

#include "engine/app.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr float scaleFactor[] = {0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f};
// Each is longer than the two seconds a flash takes, so one ends before the next begins.
constexpr int kFlashPeriods[] = {5, 6, 7};
constexpr double kFlashSwellSeconds = 1;
constexpr float kSpinDegreesPerSecond = 100;
constexpr float kArrivalDistance = 0.2f;

}  // namespace

void FlashController::onStart() {
    node().setScale(0);
    // The period is picked once and kept, whereas closeTheObject picks a new size for each flash.
    every(0, app().decorRandom().pick(kFlashPeriods), [this] { ChangePosition(); });
}

void FlashController::ChangePosition() {
    flashObject.show();
    start(closeTheObject());
}

Task FlashController::closeTheObject() {
    tweens::scale(node(), app().decorRandom().pick(scaleFactor), {.seconds = kFlashSwellSeconds});
    co_await seconds(kFlashSwellSeconds);
    tweens::scale(node(), 0, {.seconds = kFlashSwellSeconds});
    co_await seconds(kFlashSwellSeconds);
    flashObject.hide();
}

Task StarMovingController::StartMove() {
    // An empty path ends the task; looping over it would never reach an await.
    while (!points.empty()) {
        for (const Vec2 point : points) {
            tweens::move(node(), point, {.seconds = waitTime, .ease = Ease::Linear});
            co_await seconds(waitTime);
        }
        // Hidden for the jump back to the start, with the move tween stopped so that it cannot
        // overwrite the new position.
        node().hide();
        node().stopTween(tweens::kMove);
        node().setPosition(points.front());
        node().show();
    }
}

void Rotate::onFrame() {
    angle = std::fmod(angle + kSpinDegreesPerSecond * frameTime().delta, 360.f);
    // The width follows the cosine: full at 0 degrees, nothing at 90 and mirrored at 180.
    node().setScale({std::cos(toRadians(angle)), 1});
}

void UIWayPointManager::onShow() {
    if (!points.empty()) target = points.front();
}

void UIWayPointManager::onFrame() {
    if (points.empty()) return;
    const Vec2 way = target - node().position();
    // Never past the target: a long frame would otherwise leave it jittering there for good.
    const float step = std::min(speed * frameTime().delta, way.length());
    // When the node is already on the target the step is 0, and this test avoids dividing by a
    // zero length.
    if (step > 0) node().setPosition(node().position() + way * (step / way.length()));
    if ((target - node().position()).length() > kArrivalDistance) return;
    wavepointIndex = (wavepointIndex + 1) % points.size();
    target = points[wavepointIndex];
}

}  // namespace tallowby
