#pragma once

#include <vector>

#include "batting/rules/hitting_windows.h"

namespace tallowby {

/// All that it takes to play a delivery again, on this device or another.
struct BallRecord {
    static constexpr float kNoTap = -100;

    /// The ball type.
    int ballNumber = 1;
    bool isBallBouns = false;
    /// Where the tap found the ball, also when it missed.
    float ballPosX = kNoTap;
    HitType ballHitType = HitType::Zero;
    bool ballHit = false;
    /// On the reference scale. A ball that was not struck keeps that of the last one that was.
    int ballHitForceX = 0;
    int ballHitForceY = 0;
    bool playerCatch = false;
    /// The hand's angle at the catch.
    float rotationHandZ = 0;
    /// The hand's angle at each physics step; empty where the hand swings by frames.
    std::vector<float> handRotationZ{};
};

/// Whether a record from outside is sure to end in an outcome when it is replayed.
bool canReplay(const BallRecord& record);

}  // namespace tallowby
