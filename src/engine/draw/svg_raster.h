#pragma once

#include <string>

#include "engine/draw/bitmap.h"

namespace tallowby {

/// Throws when the document has none.
Rect viewBoxOf(const std::string& svg);

/// That region of the document, in its own units, drawn to fill that many pixels.
Bitmap rasteriseSvg(const std::string& svg, Rect region, int width, int height);

}  // namespace tallowby
