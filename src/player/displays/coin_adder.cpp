/*
 * Launches reward coins one a frame and runs a coroutine for each, which makes it jump, fly to its
 * counter and go back to the pool. The pool is what the launches share: a coin is taken out, given
 * its data, then returned once its stages are over. Several launches can overlap, because a coin's
 * waits are its own. The stages are timed by waiting as long as the tweens last, not by asking the
 * tweens whether they are done.
 */
#include "player/displays/coin_adder.h"

#include "engine/tweens.h"
#include "frame/persistent_objects.h"
#include "player/displays/coin_anim_controller.h"

namespace tallowby {
namespace {

constexpr int maxPoolSize = 100;
/// The jump, the flight and the shake each take this long.
constexpr double kStageSeconds = 0.5;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 5;
constexpr Vec2 kCornerInset{-300, 44};

}  // namespace

CoinLauncher::CoinLauncher(Node& node) : Behaviour(node) {
    node.setLayer(persistent_layer::kCoins);
    poolObjects();
}

Task CoinLauncher::fillPool() {
    for (int made = 0; made < maxPoolSize; ++made) {
        pool_.push_back(&node().add<CoinAnimController>({}));
        co_await nextFrame();
    }
}

CoinAnimController& CoinLauncher::getCoinObjectFromPool() {
    // A pool that runs dry is no limit. The extra coin joins the pool when it lands, so the pool
    // can grow past maxPoolSize.
    if (pool_.empty()) return node().add<CoinAnimController>({});
    CoinAnimController& coin = *pool_.front();
    pool_.pop_front();
    return coin;
}

void CoinLauncher::AddCoinObjectBackToPool(CoinAnimController& coin) {
    coin.hide();
    // An idle coin keeps nothing of its flight, so that a pool that has flown holds what a fresh one does.
    coin.cancelJobs();
    coin.setPicture({});
    pool_.push_back(&coin);
}

void CoinLauncher::addCoin(Vec2 position, int coint, EffectType effectType, bool isScreen) {
    start(launch(position, coint, effectType, isScreen));
}

Task CoinLauncher::launch(Vec2 position, int count, EffectType type, bool isScreen) {
    for (int sent = 0; sent < count; ++sent) {
        CoinAnimController& coin = getCoinObjectFromPool();
        coin.setData(position, type);
        start(jumpCoin(&coin, type, isScreen));
        co_await nextFrame();
    }
}

Task CoinLauncher::jumpCoin(CoinAnimController* coin, EffectType type, bool isCircleAnimMove) {
    coin->jumpAside(kStageSeconds);
    co_await realSeconds(kStageSeconds);
    // With the flag set the coin is back after 0.5 s instead of 1 s, and the counter still shakes.
    if (!isCircleAnimMove) {
        coin->flyTo(destination(type), kStageSeconds);
        co_await realSeconds(kStageSeconds);
    }
    AddCoinObjectBackToPool(*coin);
    animateEndPoint(type);
}

Vec2 CoinLauncher::destination(EffectType type) {
    if (const Ref<Node>& counter = endPoint(type)) return counter->canvasPosition();
    // Positions count from the middle of the canvas with y downwards: a node of 1280 by 720 gives
    // (640 - 300, -360 + 44) = (340, -316).
    return node().size() * Vec2{0.5f, -0.5f} + kCornerInset;
}

void CoinLauncher::animateEndPoint(EffectType type) {
    Node* counter = endPoint(type).get();
    // Coins of one launch land a frame apart, so landings during a running shake are ignored
    // instead of piling up on the counter's scale.
    if (animateRutine_.active() || !counter) return;
    animateRutine_ = tweens::shakeScale(*counter, kStageSeconds, kShakeStrength, kShakeVibrato);
}

}  // namespace tallowby
