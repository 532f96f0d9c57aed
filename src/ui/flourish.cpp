/*
 * Sets a node's scale, height or turn anew each frame from the real-time clock, so flourishes of
 * the same period run in step.
 */
#include "ui/flourish.h"

namespace tallowby {
namespace {

// Indexed by Kind, so it must keep the order of the enum.
constexpr float kUsualAmounts[] = {0.05f, 8, 5, 1};

}  // namespace

Flourish::Flourish(Node& node, Kind kind, float amount, float periodSeconds)
    : Behaviour(node),
      kind_(kind),
      amount_(amount != 0 ? amount : kUsualAmounts[kind]),
      period_(periodSeconds) {}

void Flourish::onFrame() {
    const double periods = frameTime().real / period_;
    const float wave = amount_ * static_cast<float>(std::sin(2 * kPi * periods));
    switch (kind_) {
        // With an amount of 0.05 the scale swings between 1 and 1.05.
        case Pulse: return node().setScale(1 + (amount_ + wave) / 2);
        // Relative, so that others may still move the node.
        case Bob:
            return node().setPosition(node().position() + Vec2{0, wave - std::exchange(lastBob_, wave)});
        case Sway: return node().setRotation(wave);
        case Spin: return node().setRotation(static_cast<float>(std::fmod(periods * amount_, 1) * 360));
    }
}

}  // namespace tallowby
