#include "engine/draw/soft_texture.h"

namespace tallowby {
namespace {

/// A shorter stretch costs more to copy apart than it saves.
constexpr int kShortestSolid = 48;

SoftTexture::Runs runsOf(const rows::Pixel* row, int width) {
    SoftTexture::Runs runs{.to = width};
    while (runs.from < runs.to && row[runs.from] == 0) ++runs.from;
    while (runs.to > runs.from && row[runs.to - 1] == 0) --runs.to;
    runs.solidFrom = runs.solidTo = runs.to;
    for (int start = runs.from, end = start; start < runs.to; start = ++end) {
        while (end < runs.to && row[end] >> 24 == 255) ++end;
        if (end - start < std::max(kShortestSolid, runs.solidTo - runs.solidFrom)) continue;
        runs.solidFrom = start;
        runs.solidTo = end;
    }
    return runs;
}

}  // namespace

SoftTexture::SoftTexture(const Bitmap& bitmap, std::uint64_t serialNumber)
    : serial(serialNumber),
      width(bitmap.width + 2),
      height(bitmap.height + 2),
      pixels(static_cast<std::size_t>(width) * height + rows::kBlock) {
    for (int y = 0; y < bitmap.height; ++y) {
        rows::premultiply(&pixels[(y + 1) * width + 1], &bitmap.pixels[y * bitmap.width], bitmap.width);
        runs.push_back(runsOf(row(y), bitmap.width));
    }
}

}  // namespace tallowby
