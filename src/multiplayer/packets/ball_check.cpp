#include "multiplayer/packets/ball_check.h"

#include <algorithm>
#include <cmath>

#include "multiplayer/packets/packets.h"

namespace tallowby {
namespace {

struct Range {
    int least;
    int most;

    bool holds(int value) const { return least <= value && value <= most; }
};

constexpr Range kBallTypes{1, 5};
/// Every hit is 1000 on the reference scale, give or take a sender's rounding.
constexpr Range kForcesX{990, 1010};
/// From the weakest Two to the strongest Six. Beyond them a struck ball may never reach a zone.
constexpr Range kForcesY{-60, 800};
/// A minute of physics steps, where a ball takes a few seconds.
constexpr std::size_t kMostHandAngles = 3000;
constexpr float kFullTurn = 360;

}  // namespace

std::optional<std::string_view> whyNotReplayable(const GameData& ball) {
    if (!kBallTypes.holds(ball.ballNumber)) return "no such ball type";
    if (ball.ballHit && !(kForcesX.holds(ball.ballHitForceX) && kForcesY.holds(ball.ballHitForceY))) {
        return "no bat hits with that force";
    }
    if (ball.handRotationZ.size() > kMostHandAngles) return "too many hand angles";
    if (std::ranges::any_of(ball.handRotationZ, [](float angle) { return std::abs(angle) > kFullTurn; })) {
        return "a hand angle is beyond a full turn";
    }
    return std::nullopt;
}

}  // namespace tallowby
