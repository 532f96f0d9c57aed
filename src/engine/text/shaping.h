#pragma once

#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/text/fonts.h"

namespace tallowby {

/// A line in white, but for the characters of colour fonts, which keep their own colours.
struct GlyphLine {
    /// Its `top` is from the top of Lato's line to the bitmap's, which fonts of other scripts
    /// may overreach.
    Bitmap glyphs;
    /// The columns, from and to, that colour fonts drew.
    std::vector<std::pair<int, int>> colourColumns;

    bool inColour(int x) const;
};

int lineWidth(Fonts& fonts, Fonts::Face face, const TextLine& line);
/// From the left of the line to where a caret after its first `characters` stands: to the left of
/// them where they run from right to left.
int caretX(Fonts& fonts, Fonts::Face face, const TextLine& line, std::size_t characters);
/// Each run shaped in its font and laid beside the one before it. Empty for a line of no width.
GlyphLine renderLine(Fonts& fonts, Fonts::Face face, const TextLine& line);

}  // namespace tallowby
