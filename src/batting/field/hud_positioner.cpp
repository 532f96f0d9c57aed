/*
 * Places items relative to the edges of the view and keeps one shared figure, the last item's
 * distance from the reference half-width. The constructor works through its list in order, and
 * offSetAngle can read the figure later without a positioner.
 */
#include "batting/field/hud_positioner.h"

#include "batting/rules/shot_force.h"
#include "engine/registry.h"

namespace tallowby {
namespace {

struct LastItem {
    float offSetAngle = 0;
};

/// From (-1, 1) at the upper left to (1, -1) at the lower right.
Vec2 sideOf(AnchorPoint anchorPoint) {
    // The enum must keep its row-by-row order: MiddleRight is 5, so its column gives 5 % 3 - 1 = 1
    // and its row 1 - 5 / 3 = 0.
    constexpr int kColumns = 3;
    const int point = static_cast<int>(anchorPoint);
    return {static_cast<float>(point % kColumns - 1), static_cast<float>(1 - point / kColumns)};
}

}  // namespace

HUDPositioner::HUDPositioner(Vec2 halfView, const std::vector<HUDItems>& hudItem)
    : camHalfWidth_(halfView.x), camHalfHeight_(halfView.y) {
    for (const HUDItems& item : hudItem) RePosition(item);
}

void HUDPositioner::RePosition(const HUDItems& item) const {
    if (item.anchorPoint >= AnchorPoint::UpperLeft && item.anchorPoint <= AnchorPoint::LowerRight)
        item.HUDItem.placeAt(Vec2{camHalfWidth_, camHalfHeight_} * sideOf(item.anchorPoint) + item.offSet);
    // Each call overwrites the figure, even for an item that was not moved, so the order of the
    // list matters.
    runWide<LastItem>().offSetAngle = item.HUDItem.worldPosition().x - kReferenceHalfWidth;
}

float HUDPositioner::offSetAngle() {
    return runWide<LastItem>().offSetAngle;
}

}  // namespace tallowby
