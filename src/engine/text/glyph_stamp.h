#pragma once

#include <algorithm>

#include "engine/draw/bitmap.h"

namespace tallowby {

/// Lays the glyphs over the target with their left and top there (and their own `top` below
/// that), each pixel in the colour that `colorAt` gives its column, row and own colour. What falls
/// outside the target is left out.
template <class ColorAt>
void stamp(Bitmap& target, const Bitmap& glyphs, int left, int top, ColorAt colorAt) {
    top += glyphs.top;
    for (int y = std::max(0, -top); y < std::min(glyphs.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyphs.width, target.width - left); ++x) {
            const Color glyph = glyphs.at(x, y);
            Color& pixel = target.at(left + x, top + y);
            if (glyph.a > 0) pixel = over(colorAt(x, y, glyph), glyph.a / 255.f, pixel);
        }
    }
}

}  // namespace tallowby
