#pragma once

#include <vector>

#include "engine/draw/compositor.h"
#include "engine/draw/pixel_rows.h"

namespace tallowby {

/// Premultiplied pixels, inside a clear border of one that the filter fades the edges into.
struct SoftTexture final : Texture {
    /// The columns of a row that hold anything, and the longest stretch of them that is opaque. Most
    /// of a panel can then be copied instead of blended, and a cut-out's margins skipped.
    struct Runs {
        int from = 0;
        int solidFrom = 0;
        int solidTo = 0;
        int to = 0;
    };

    struct Columns {
        int from;
        int to;
    };

    SoftTexture(const Bitmap& bitmap, std::uint64_t serialNumber);

    const rows::Pixel* row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y + 1) * width + 1;
    }

    /// A range outside which those rows hold nothing. Here the border counts.
    Columns usedBetween(int firstRow, int lastRow) const;

    /// Never that of an earlier texture, as its address might be.
    std::uint64_t serial;
    /// With the border.
    int width;
    int height;
    std::vector<rows::Pixel> pixels;
    std::vector<Runs> runs;
    std::vector<Columns> strips;
};

}  // namespace tallowby
