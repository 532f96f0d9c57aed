#pragma once

#include <cstdint>

#include "engine/color.h"

/// The software compositor's inner loops, over rows of premultiplied ARGB pixels.
///
/// They work on whole blocks of pixels, and so touch (without changing) up to kBlock pixels past
/// the end of a row: every buffer given to them needs that much slack after its last.
namespace tallowby::rows {

using Pixel = std::uint32_t;

inline constexpr int kBlock = 8;

Pixel premultiplied(Color color);
void premultiply(Pixel* target, const Color* source, int count);

void layColorOver(Pixel* target, int count, Pixel color);
/// `tint` multiplies the source, and is itself premultiplied.
void layOver(Pixel* target, int count, const Pixel* source, Pixel tint);

/// A straight walk through a picture, in 16.16 fixed point. Beyond the picture it finds the nearest edge.
struct Walk {
    const Pixel* picture;
    int width;
    int height;
    std::int32_t u;
    std::int32_t v;
    std::int32_t du;
    std::int32_t dv;
};

/// The same, with the source filtered along the walk.
void layWalkOver(Pixel* target, int count, const Walk& walk, Pixel tint);
/// Takes the nearest pixel instead, in a third of the time.
void layRoughWalkOver(Pixel* target, int count, const Walk& walk, Pixel tint);

}  // namespace tallowby::rows
