#pragma once

#include "player/displays/coin_adder.h"
#include "ui/graphics.h"

namespace tallowby {

/// One flying coin or diamond, hidden until it is launched.
class CoinAnimController : public Image {
public:
    explicit CoinAnimController(const Place& place);

    /// Shows it at a canvas position, with the picture of that kind.
    void setData(Vec2 position, EffectType effectType);
    /// To a random point of a circle around where it is.
    void jumpAside(double seconds);
    void flyTo(Vec2 canvasPosition, double seconds);
};

}  // namespace tallowby
