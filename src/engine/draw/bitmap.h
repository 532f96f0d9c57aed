#pragma once

#include <vector>

#include "engine/draw/styles.h"

struct SDL_Surface;

namespace tallowby {

/// Pixels with straight alpha, in the byte order of Color.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    /// From the top left of the rectangle it was made for to its own, in pixels.
    int left = 0;
    int top = 0;

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = {})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    /// Copies the surface and frees it. Null gives an empty bitmap.
    static Bitmap take(SDL_Surface* surface);

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool isOpaque() const;
    Bitmap cropped(int x, int y, int w, int h) const;
    /// Drops the clear margins, which cost as much to blit as the rest.
    void trim();
    void multiply(const VertexColors& colors);
    void grey();
};

/// `front`, with its alpha scaled by `coverage`, laid over `back`.
Color over(Color front, float coverage, Color back);

}  // namespace tallowby
