#include "player/displays/coin_anim_controller.h"

#include "engine/app.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr Vec2 kSize{52, 52};
constexpr float kJumpRadius = 80;
constexpr float kJumpHeight = 24;
constexpr float kMostTiltDegrees = 30;

}  // namespace

CoinAnimController::CoinAnimController(const Place& place) : Image(place) {
    setName("coinAnim");
    setSize(kSize);
    hide();
}

void CoinAnimController::setData(Vec2 position, EffectType effectType) {
    stopTween(tweens::kMove);
    setPicture(Picture::art(effectType == EffectType::TYPE_STAR_MAINMENU ? "icons/diamond" : "icons/coin"));
    setCanvasPosition(position);
    setRotation(app().decorRandom().between(-kMostTiltDegrees, kMostTiltDegrees));
    show();
}

void CoinAnimController::jumpAside(double seconds) {
    const auto radians = static_cast<float>(app().decorRandom().range(-360, 360));
    const Vec2 nexPostion = canvasPosition() + Vec2::fromAngle(radians) * kJumpRadius;
    tweens::jump(*this, nexPostion, kJumpHeight, {.seconds = seconds, .unscaled = true});
}

void CoinAnimController::flyTo(Vec2 canvasPosition, double seconds) {
    tweens::moveOnCanvas(*this, canvasPosition, {.seconds = seconds, .ease = Ease::InQuad, .unscaled = true});
}

}  // namespace tallowby
