/*
 * Shapes progress by formula and does not clamp t, so callers keep it between 0 and 1.
 */
#include "engine/easing.h"

#include "engine/geometry.h"

namespace tallowby {
namespace {

float inBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below zero before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float outBounce(float t) {
    const auto arc = [x = t * 2.75f](float centre, float floor) {
        return (x - centre) * (x - centre) + floor;
    };
    // The lowest parabola at x is the bounce in force. Neighbours meet at height 1, where x is 1,
    // 2 and 2.5; t = 1 gives x = 2.75 and ends at 1.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

}  // namespace

float eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return 1 - inBack(left);
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

}  // namespace tallowby
