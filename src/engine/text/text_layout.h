#pragma once

#include <string>
#include <vector>

#include "engine/draw/styles.h"
#include "engine/text/fonts.h"

namespace tallowby {

struct TextLayout {
    Fonts::Face face;
    std::vector<TextLine> lines;

    int lineHeight() const;
};

/// Breaks, shrinks and at last shortens the text until it fits a box of that many pixels.
TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style, int width, int height,
                      float scale);

}  // namespace tallowby
