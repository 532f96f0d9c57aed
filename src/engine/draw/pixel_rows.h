#pragma once

#include <cstdint>

#include "engine/color.h"

/// The software compositor's inner loops, over rows of premultiplied ARGB pixels. They are plain
/// loops that the compiler turns into vector code: keep them free of branches.
namespace tallowby::rows {

using Pixel = std::uint32_t;

Pixel premultiplied(Color color);
void premultiply(Pixel* target, const Color* source, int count);

void layOver(Pixel* target, const Pixel* source, int count);
void layColorOver(Pixel* target, Pixel color, int count);
void multiply(Pixel* target, const Pixel* source, Color color, int count);

/// A straight walk through a picture, in 16.16 fixed point.
struct Walk {
    std::int32_t u;
    std::int32_t v;
    std::int32_t du;
    std::int32_t dv;
};

/// Filters `count` pixels along the walk. Beyond the picture it finds the nearest edge.
void sample(Pixel* target, const Pixel* picture, int width, int height, Walk walk, int count);

}  // namespace tallowby::rows
