#pragma once

#include "engine/draw/bitmap.h"

namespace tallowby {

/// A smooth-edged box of that many pixels, at `scale` pixels to a canvas unit.
Bitmap rasteriseBox(const BoxStyle& style, int width, int height, float scale);

}  // namespace tallowby
