#include "batting/field/hud_positioner.h"

#include "batting/rules/shot_force.h"
#include "engine/registry.h"

namespace tallowby {
namespace {

struct LastItem {
    float offSetAngle = 0;
};

}  // namespace

HUDPositioner::HUDPositioner(Vec2 halfView, const std::vector<HUDItems>& hudItem) : halfView_(halfView) {
    for (const HUDItems& item : hudItem) RePosition(item);
}

void HUDPositioner::RePosition(const HUDItems& item) const {
    const int point = static_cast<int>(item.anchorPoint);
    const Vec2 side{static_cast<float>(point % 3 - 1), static_cast<float>(1 - point / 3)};
    item.HUDItem.placeAt(halfView_ * side + item.offSet);
    runWide<LastItem>().offSetAngle = item.HUDItem.worldPosition().x - kReferenceHalfWidth;
}

float HUDPositioner::offSetAngle() {
    return runWide<LastItem>().offSetAngle;
}

}  // namespace tallowby
