#pragma once

#include "engine/draw/bitmap.h"

namespace tallowby {

// Colour fonts such as the emoji one come at a single, large size. These make their pictures fit a
// line of text.

/// The picture shrunk by `factor` (at most 1), each new pixel the average of the ones it covers.
Bitmap shrunk(const Bitmap& picture, float factor);

/// A white shape that covers the picture and reaches `outline` pixels beyond it on every side, to
/// stand for it where text is outlined.
Bitmap widened(const Bitmap& picture, int outline);

}  // namespace tallowby
