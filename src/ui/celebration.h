#pragma once

#include "ui/graphics.h"

namespace tallowby {

/// Slowly turning rays, to stand behind a prize.
Image& addSunburst(Node& parent, const Place& place, Color color, float turnSeconds = 24);

/// What a result or a reward is shown against: the ground at night, faded in over the scene. It ends
/// up opaque, which spares drawing the scene beneath, and it keeps presses from that scene.
class Curtain : public Node {
public:
    explicit Curtain(const Place& place);

private:
    void onShow() override;

    Image& ground_;
};

}  // namespace tallowby
