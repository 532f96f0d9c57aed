#pragma once

#include "engine/draw/bitmap.h"
#include "engine/text/fonts.h"

namespace tallowby {

/// The text laid out in a box of that many pixels, at `scale` pixels to a canvas unit.
Bitmap rasteriseText(Fonts& fonts, std::string_view text, const TextStyle& style, int width, int height,
                     float scale);

}  // namespace tallowby
