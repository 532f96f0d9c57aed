/*
 * Holds the choice of force table for a shot and converts forces and positions between the
 * reference field and one of another width. getCurrentForce and getMasterForce turn the change of
 * half-width into a percentage, which getScaleValue applies and rounds.
 */
#include "batting/rules/shot_force.h"

#include <cmath>

namespace tallowby {

const std::vector<int>& ForceTables::of(HitType type) const {
    if (type == HitType::Six) return sixHitYForce;
    return type == HitType::Three ? ThreeHitYForce : TwoHitYForce;
}

int getScaleValue(int value, float scale) {
    const auto amount = static_cast<float>(value);
    const float scaled =
        scale < 0 ? amount - std::abs(scale) * std::abs(amount) / 100 : amount * scale / 100 + amount;
    return static_cast<int>(std::lrint(scaled));
}

// An offSetAngle of 1.75 makes the half-width 10.5, a growth of 20 percent, so 500 becomes 600.
int getCurrentForce(int MasterForce, float offSetAngle) {
    const float halfWidth = offSetAngle + kReferenceHalfWidth;
    return getScaleValue(MasterForce, (halfWidth - kReferenceHalfWidth) * 100 / kReferenceHalfWidth);
}

// The percentage is taken of the wider field here: 600 at 1.75 shrinks by 16.67 percent to 500.
// The half-width divides, so offSetAngle must stay above -8.75.
int getMasterForce(int CurrentForce, float offSetAngle) {
    const float halfWidth = offSetAngle + kReferenceHalfWidth;
    return getScaleValue(CurrentForce, (kReferenceHalfWidth - halfWidth) * 100 / halfWidth);
}

Vec2 getMasterVector(Vec2 position, float offSetAngle) {
    const Vec2 master = position * (kReferenceHalfWidth / (offSetAngle + kReferenceHalfWidth));
    return {std::rint(master.x), std::rint(master.y)};
}

ForceTables GetForceArray(BaseForces base, float offSetAngle) {
    ForceTables tables = base == BaseForces::Challenge ? ForceTables{{480, 520, 560, 600, 640, 680, 720, 760},
                                                                     {300, 340, 380, 420},
                                                                     {0, 40, 80, 120, 160, 200, 240, 270}}
                                                       : ForceTables{{460, 500, 540, 580, 680, 720, 760, 800},
                                                                     {270, 300, 340, 380},
                                                                     {-40, -20, 0, 20, 80, 150, 180, 210}};
    // Rescales the chosen tables in place; an offSetAngle of 0 leaves them as written.
    for (auto* table : {&tables.sixHitYForce, &tables.ThreeHitYForce, &tables.TwoHitYForce}) {
        for (int& force : *table) force = getCurrentForce(force, offSetAngle);
    }
    return tables;
}

}  // namespace tallowby
