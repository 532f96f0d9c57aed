/*
 * Dresses one pooled coin and moves it by tweens, first a hop to the side and then a flight to its
 * counter. setData has to come first, since it places and shows the coin, and both moves start
 * from where it is. They run on unscaled time, to match the real seconds that the launcher waits.
 */
#include "player/displays/coin_anim_controller.h"

#include "engine/app.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr const char* coinSprite = "icons/coin";
constexpr const char* diamondSprite = "icons/diamond";
constexpr Vec2 kSize{52, 52};
/// The jump is measured in steps of this many canvas units.
constexpr float kStep = 4;
// 20 steps of 4 units: the coin lands 80 units away, after a hop 4 units high.
constexpr float radius = 20 * kStep;
constexpr float kJumpHeight = 1 * kStep;

}  // namespace

CoinAnimController::CoinAnimController(const Place& place) : Image(place) {
    setName("coinAnim");
    setSize(kSize);
    hide();
}

void CoinAnimController::setData(Vec2 position, EffectType effectType) {
    // A move still running from an earlier use would drag the coin away from the position set
    // below.
    stopTween(tweens::kMove);
    setPicture(Picture::art(effectType == EffectType::TYPE_STAR_MAINMENU ? diamondSprite : coinSprite));
    setCanvasPosition(position);
    show();
}

void CoinAnimController::jumpAside(double seconds) {
    const auto radians = static_cast<float>(app().decorRandom().range(-360, 360));
    const Vec2 nexPostion = canvasPosition() + Vec2::fromAngle(radians) * radius;
    tweens::jump(*this, nexPostion, kJumpHeight, {.seconds = seconds, .unscaled = true});
}

void CoinAnimController::flyTo(Vec2 canvasPosition, double seconds) {
    tweens::moveOnCanvas(*this, canvasPosition, {.seconds = seconds, .ease = Ease::InQuad, .unscaled = true});
}

}  // namespace tallowby
