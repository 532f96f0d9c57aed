#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/font_finder.h"
#include "engine/draw/text_runs.h"

struct _TTF_Font;

namespace tallowby {

/// Lato, at whatever pixel sizes are asked for, and for each character it lacks an installed font
/// that has it: the scripts of the players' names, and colour emoji.
class Fonts {
public:
    struct Face {
        Weight weight;
        int pixels;
        int outline = 0;

        auto operator<=>(const Face&) const = default;
    };

    /// A line in white, but for the characters of colour fonts, which keep their own colours.
    struct Line {
        /// Its `top` is from the top of Lato's line to the bitmap's, which fonts of other scripts
        /// may overreach.
        Bitmap glyphs;
        /// The columns, from and to, that colour fonts drew.
        std::vector<std::pair<int, int>> colourColumns;

        bool inColour(int x) const;
    };

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The text as it can be drawn: of bounded length, with blanks for control characters and a
    /// mark for each character that no installed font has.
    std::string drawable(std::string_view text);
    int width(Face face, const std::string& line);
    /// From the top of a rendered line to its baseline.
    int ascent(Face face);
    /// Empty for a line of no width.
    Line render(Face face, const std::string& line);
    /// From the left of the line to where a caret after its first `characters` stands: to the
    /// left of them where they run from right to left.
    int caretX(Face face, const std::string& line, std::size_t characters);

    /// The line's runs from left to right, each numbered by its font: 0 is Lato.
    std::vector<TextRun> runsOf(const std::string& line);
    /// The file of a font in `runsOf`.
    std::string fileOf(int font, Weight weight) const;
    bool has(int font, char32_t character);

private:
    static constexpr int kLato = 0;
    static constexpr int kNone = -1;

    struct Fallback {
        std::string file;
        /// A font of pictures at one size, as colour emoji are, rather than of outlines.
        bool fixedSize = false;
    };
    struct Opened {
        int font;
        Face face;

        auto operator<=>(const Opened&) const = default;
    };

    _TTF_Font* open(int font, Face face);
    _TTF_Font* shaping(const TextRun& run, Face face);
    void closeAll();
    bool isFixedSize(int font) const;
    /// For a font of one size, what fits its pictures to Lato's line; 1 for the others.
    float scaleOf(int font, Face face);
    int fontFor(char32_t character, bool colour);
    int fallbackWith(char32_t character);
    int found(const std::string& file);
    int chooseFont(std::u32string_view line, std::size_t index, int previous);
    int runWidth(const TextRun& run, Face face);
    Bitmap renderRun(const TextRun& run, Face face);
    int runAscent(const TextRun& run, Face face);

    FontFinder finder_;
    std::vector<Fallback> fallbacks_;
    std::map<std::pair<char32_t, bool>, int> fontOfCharacter_;
    std::map<std::string, int> fontOfScript_;
    std::map<Opened, _TTF_Font*> open_;
};

}  // namespace tallowby
