/*
 * Turns SDL surfaces into tightly packed RGBA bitmaps and edits their pixels on the CPU. Surfaces
 * come in through take, which owns them from then on; trim cuts through cropped, and multiply
 * mixes its tint with blend. The left and top offsets are carried along, so a trimmed bitmap can
 * still be placed where the whole one would have stood.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>

#include "engine/draw/shared_formats.h"

namespace tallowby {

Bitmap Bitmap::take(SDL_Surface* surface) {
    if (!surface) return {};
    SharedFormats::noteMade(surface->format->format);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    // A surface's pitch may pad its rows while Bitmap packs them without gaps, so the rows are
    // copied by pitch and not as one block.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      rgba->w * static_cast<int>(sizeof(Color)));
    SDL_FreeSurface(rgba);
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Color pixel) { return pixel.a == 255; });
}

// The rectangle must lie inside the bitmap, as nothing is clamped here. Offsets add up: cropping
// at x 4 a bitmap whose left is -6 gives a left of -2.
Bitmap Bitmap::cropped(int x, int y, int w, int h) const {
    Bitmap part(w, h);
    part.left = left + x;
    part.top = top + y;
    for (int row = 0; row < h; ++row) {
        std::copy_n(pixels.begin() + (y + row) * width + x, w, part.pixels.begin() + row * w);
    }
    return part;
}

void Bitmap::trim() {
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        int first = 0, last = width - 1;
        while (first <= last && at(first, y).a == 0) ++first;
        if (first > last) continue;
        while (at(last, y).a == 0) --last;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    // No row had a visible pixel. Only the pixels go; width and height keep their values.
    if (maxX < 0) return pixels.clear();
    // One clear pixel stays, for the filter to fade into when the bitmap is turned or scaled.
    minX = std::max(minX - 1, 0);
    minY = std::max(minY - 1, 0);
    // The ends are exclusive, hence 2 for the last column and its clear neighbour: columns 3 to 5
    // visible in a width of 10 give minX 2 and w 5, which is columns 2 to 6.
    const int w = std::min(maxX + 2, width) - minX, h = std::min(maxY + 2, height) - minY;
    if (w < width || h < height) *this = cropped(minX, minY, w, h);
}

void Bitmap::multiply(const VertexColors& colors) {
    constexpr int kCells = VertexColors::kSide - 1;
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    for (int y = 0; y < height; ++y) {
        const float down = (y + 0.5f) / height * kCells;
        for (int x = 0; x < width; ++x) {
            // Sampling at pixel centres keeps the share below 1, so column stays below kCells and
            // upper[1] is still in the grid. With two cells and a width of 4, x 3 gives 1.75: cell
            // 1, three quarters across.
            const float across = (x + 0.5f) / width * kCells;
            const int row = static_cast<int>(down), column = static_cast<int>(across);
            const Color* upper = &colors.points[row * VertexColors::kSide + column];
            const Color* lower = upper + VertexColors::kSide;
            const Color c = blend(blend(upper[0], upper[1], across - column),
                                  blend(lower[0], lower[1], across - column), down - row);
            Color& pixel = at(x, y);
            pixel = {times(pixel.r, c.r), times(pixel.g, c.g), times(pixel.b, c.b), times(pixel.a, c.a)};
        }
    }
}

void Bitmap::grey() {
    for (Color& pixel : pixels) {
        // Dimmed and a little blue, to sit with the panels.
        const int light = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
        // The weights above sum to 256, so light stays within 0 to 255 and the largest result is
        // 44 + 170 = 214, which fits a byte.
        const auto channel = [light](int floor) {
            return static_cast<std::uint8_t>(floor + light * 170 / 255);
        };
        pixel = {channel(14), channel(20), channel(44), pixel.a};
    }
}

Color over(Color front, float coverage, Color back) {
    const float frontAlpha = front.a / 255.f * coverage;
    if (frontAlpha <= 0) return back;
    if (frontAlpha >= 1) return front;
    const float alpha = frontAlpha + back.a / 255.f * (1 - frontAlpha);
    // With straight alpha the front's share is its part of the combined alpha. Half-covered opaque
    // white over a clear pixel has a share of 1, so it stays pure white with alpha 128.
    Color result = blend(back, front, frontAlpha / alpha);
    result.a = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
    return result;
}

}  // namespace tallowby
