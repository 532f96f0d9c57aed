#pragma once

#include <vector>

#include "engine/world.h"

namespace tallowby {

enum class AnchorPoint {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct HUDItems {
    WorldNode& HUDItem;
    AnchorPoint anchorPoint;
    Vec2 offSet;
};

/// Pins items of the field to the edges of a view that is centred on the world's origin.
class HUDPositioner {
public:
    HUDPositioner(Vec2 halfView, const std::vector<HUDItems>& hudItem);

    /// An item with no valid anchor stays where it is.
    void RePosition(const HUDItems& item) const;

    /// How far right of the reference half-width the last item stands. Shots are scaled by it.
    static float offSetAngle();

private:
    float camHalfWidth_;
    float camHalfHeight_;
};

}  // namespace tallowby
