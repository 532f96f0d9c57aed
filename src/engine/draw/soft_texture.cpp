/*
 * Prepares a bitmap for the software renderer: premultiplies it inside a clear border, and notes
 * where each row, and each strip of rows, holds anything. Plain copies skip and copy by the runs,
 * which count the sprite's own columns, while warps narrow their walks by the strips, which count
 * the border too.
 */
#include "engine/draw/soft_texture.h"

namespace tallowby {
namespace {

/// A shorter stretch costs more to copy apart than it saves.
constexpr int kShortestSolid = 48;
constexpr int kStripRows = 32;

// The range {width, 0} is the empty one, and leaves whatever it is united with unchanged.
SoftTexture::Columns united(SoftTexture::Columns a, SoftTexture::Columns b) {
    return {std::min(a.from, b.from), std::max(a.to, b.to)};
}

SoftTexture::Runs runsOf(const rows::Pixel* row, int width) {
    SoftTexture::Runs runs{.to = width};
    while (runs.from < runs.to && row[runs.from] == 0) ++runs.from;
    while (runs.to > runs.from && row[runs.to - 1] == 0) --runs.to;
    // Until a long enough stretch is found the solid part is empty and lies at the end, so that
    // what comes before it covers the whole run.
    runs.solidFrom = runs.solidTo = runs.to;
    // Opaque stretches of 40, 60 and 100 pixels leave the last: 40 is below the minimum, and 100
    // beats 60.
    for (int start = runs.from, end = start; start < runs.to; start = ++end) {
        while (end < runs.to && row[end] >> 24 == 255) ++end;
        if (end - start < std::max(kShortestSolid, runs.solidTo - runs.solidFrom)) continue;
        runs.solidFrom = start;
        runs.solidTo = end;
    }
    return runs;
}

}  // namespace

// The pixels are sized from the bordered width and height, so those must stay declared before
// them.
SoftTexture::SoftTexture(const Bitmap& bitmap, std::uint64_t serialNumber)
    : serial(serialNumber),
      width(bitmap.width + 2),
      height(bitmap.height + 2),
      pixels(static_cast<std::size_t>(width) * height + rows::kBlock),
      strips(height / kStripRows + 1, {width, 0}) {
    for (int y = 0; y < bitmap.height; ++y) {
        rows::premultiply(&pixels[(y + 1) * width + 1], &bitmap.pixels[y * bitmap.width], bitmap.width);
        runs.push_back(runsOf(row(y), bitmap.width));
        Columns& strip = strips[(y + 1) / kStripRows];
        // Sprite columns 5 to 9 sit at 6 to 10 inside the border, and the filter spreads them over
        // coordinates 5 to 11.
        if (runs.back().from < runs.back().to) strip = united(strip, {runs.back().from, runs.back().to + 1});
    }
}

// Both rows are included and whole strips are read, so rows 20 to 70 give the range of rows 0 to
// 95.
SoftTexture::Columns SoftTexture::usedBetween(int firstRow, int lastRow) const {
    Columns used{width, 0};
    for (int i = std::max(firstRow, 0) / kStripRows; i <= std::min(lastRow, height - 1) / kStripRows; ++i)
        used = united(used, strips[i]);
    return used;
}

}  // namespace tallowby
