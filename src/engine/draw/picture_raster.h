#pragma once

#include <string_view>

#include "engine/draw/bitmap.h"
#include "engine/draw/picture.h"

namespace tallowby {

class Assets;

/// The picture fitted into that many pixels. Throws when its file is missing or damaged.
Bitmap rasterisePicture(const Assets& assets, const Picture& picture, int width, int height, Fit fit);

/// Whether the bytes are a PNG or JPEG that decodes, and is small enough to be worth decoding.
bool isUsablePhoto(std::string_view encoded);

}  // namespace tallowby
