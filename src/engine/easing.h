#pragma once

namespace tallowby {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce };

/// Maps progress from 0 to 1 onto the curve. The Back curves overshoot.
float eased(Ease ease, float t);

}  // namespace tallowby
