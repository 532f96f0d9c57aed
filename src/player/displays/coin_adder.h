#pragma once

#include <array>
#include <deque>

#include "engine/node.h"
#include "engine/registry.h"

namespace tallowby {

class CoinAnimController;

/// Where coins fly to. The third kind are diamonds.
enum class EffectType { TYPE_COIN_MAIN_MENU, TYPE_COIN_INGAME, TYPE_STAR_MAINMENU, TYPE_RESULT_SCREEN };

/// Flies coins from a reward to its counter, which shakes as they land. It credits nothing.
class CoinLauncher : public Behaviour {
public:
    /// The size of the usual launch.
    static constexpr int kCoins = 20;

    explicit CoinLauncher(Node& node);

    /// A scene enters its counters here. Without one, coins fly to the top right of the screen.
    void setEndPoint(EffectType type, Node& counter) { endPoint(type) = counter; }

    /// Sends one coin a frame from a canvas position. With `isScreen` they only jump.
    void addCoin(Vec2 position, int coint, EffectType effectType, bool isScreen = false);
    void addCoins(const Node& postion) {
        addCoin(postion.canvasPosition(), kCoins, EffectType::TYPE_COIN_MAIN_MENU);
    }

    /// Makes a hundred idle coins, one a frame.
    void poolObjects() { start(fillPool()); }
    int idleCoins() const { return static_cast<int>(pool_.size()); }

private:
    Task fillPool();
    Task launch(Vec2 position, int count, EffectType type, bool isScreen);
    Task jumpCoin(CoinAnimController* coin, EffectType type, bool isCircleAnimMove);
    CoinAnimController& getCoinObjectFromPool();
    void AddCoinObjectBackToPool(CoinAnimController& coin);
    void animateEndPoint(EffectType type);
    Ref<Node>& endPoint(EffectType type) { return endPoints_.at(static_cast<std::size_t>(type)); }
    Vec2 destination(EffectType type);

    std::array<Ref<Node>, 4> endPoints_;
    std::deque<CoinAnimController*> pool_;
    JobHandle animateRutine_;
};

class CoinAdder : public CoinLauncher, public Singleton<CoinAdder> {
public:
    using CoinLauncher::CoinLauncher;
};

/// The level-up popup's own, with a pool and end points apart from the other's.
class LevelUpCoinAdder : public CoinLauncher, public Singleton<LevelUpCoinAdder> {
public:
    using CoinLauncher::CoinLauncher;
};

}  // namespace tallowby
