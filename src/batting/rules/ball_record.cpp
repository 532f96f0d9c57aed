#include "batting/rules/ball_record.h"

#include "batting/rules/ball_flight.h"

namespace tallowby {
namespace {

// Well beyond any real shot, and well within what still reaches a zone before the ball is removed.
constexpr int kWeakestX = 700;
constexpr int kStrongestX = 1500;
constexpr int kWeakestY = -200;
constexpr int kStrongestY = 1000;
/// A shot struck behind this line could touch the stumps first, which scores nothing.
constexpr float kLastStrikeX = -6.1f;
constexpr float kFullTurn = 360;

}  // namespace

bool canReplay(const BallRecord& record) {
    const auto isAngle = [](float degrees) { return std::abs(degrees) <= kFullTurn; };
    if (!isBallType(record.ballNumber) || !std::isfinite(record.ballPosX)) return false;
    if (!std::all_of(record.handRotationZ.begin(), record.handRotationZ.end(), isAngle)) return false;
    if (!record.ballHit) return true;
    return record.ballPosX >= kLastStrikeX && record.ballHitForceX >= kWeakestX &&
           record.ballHitForceX <= kStrongestX && record.ballHitForceY >= kWeakestY &&
           record.ballHitForceY <= kStrongestY;
}

}  // namespace tallowby
