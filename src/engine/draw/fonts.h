#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/draw/bitmap.h"

struct _TTF_Font;

namespace tallowby {

/// Lato, at whatever pixel sizes are asked for.
class Fonts {
public:
    struct Face {
        Weight weight;
        int pixels;
        int outline = 0;

        auto operator<=>(const Face&) const = default;
    };

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The text as it can be drawn: of bounded length, with a mark for each character that the font
    /// lacks, since there is no other font to fall back on.
    std::string drawable(std::string_view text);
    int width(Face face, const std::string& line);
    /// From the top of a rendered line to its baseline.
    int ascent(Face face);
    /// The line in white; empty for a line of no width.
    Bitmap render(Face face, const std::string& line);

private:
    _TTF_Font* open(Face face);
    void closeAll();

    std::map<Face, _TTF_Font*> open_;
};

}  // namespace tallowby
