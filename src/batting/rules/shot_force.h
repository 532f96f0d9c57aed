#pragma once

#include <vector>

#include "batting/rules/hitting_windows.h"
#include "engine/geometry.h"

namespace tallowby {

/// Every shot's horizontal force, on the reference scale.
inline constexpr int kShotForceX = 1000;
/// The half-width of the field on the reference scale.
inline constexpr float kReferenceHalfWidth = 8.75f;

/// The vertical forces from which a shot of each class is drawn.
struct ForceTables {
    std::vector<int> sixHitYForce{490, 520, 560, 590, 700, 730, 760, 800};
    std::vector<int> ThreeHitYForce{290, 320, 350, 380};
    std::vector<int> TwoHitYForce{-60, -40, -20, 0, 100, 130, 160, 200};

    const std::vector<int>& of(HitType type) const;
};

/// Grows or shrinks a value by a percentage, to the nearest integer and halves to even.
int getScaleValue(int value, float scale);

/// From the reference scale to a field that is `offSetAngle` wider, and back.
int getCurrentForce(int MasterForce, float offSetAngle);
int getMasterForce(int CurrentForce, float offSetAngle);
/// A position on the reference scale, in whole units.
Vec2 getMasterVector(Vec2 position, float offSetAngle);

/// Alternative tables that follow the field's width, for tuning. The game plays with the defaults.
enum class BaseForces { Challenge, Practice };
ForceTables GetForceArray(BaseForces base, float offSetAngle);

}  // namespace tallowby
