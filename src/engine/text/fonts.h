#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw/styles.h"
#include "engine/text/font_finder.h"
#include "engine/text/text_runs.h"

struct _TTF_Font;

namespace tallowby {

/// A line cut into the runs that are shaped apart, kept with it so that measuring, placing a caret
/// and drawing it cut it once.
struct TextLine {
    std::string text;
    /// From left to right.
    std::vector<TextRun> runs;
};

/// Lato, at whatever pixel sizes are asked for, and for each character it lacks one of the game's
/// other fonts that has it: the scripts of the players' names, and colour emoji. Fonts are numbered
/// in the order they are first needed: 0 is Lato.
class Fonts {
public:
    static constexpr int kLato = 0;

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

    /// The text as it can be drawn: of bounded length, with blanks for control characters, no more
    /// marks on one letter than can be shown, and a dot for each character that no font has.
    std::string drawable(std::string_view text);
    /// The line cut where its font, script or direction changes.
    TextLine line(std::string text);
    /// From the top of a rendered line of Lato to its baseline.
    int ascent(Face face);

    /// The file of a font in a line's runs.
    std::string fileOf(int font, Weight weight) const;
    bool has(int font, char32_t character);
    /// A font of pictures at one size, as colour emoji are, rather than of outlines.
    bool isFixedSize(int font) const;
    /// For a font of one size, what fits its pictures to Lato's line; 1 for the others.
    float scaleOf(int font, Face face);
    /// The font of the run at that face, set to shape the run's script and direction.
    _TTF_Font* shaping(const TextRun& run, Face face);
    /// From the top of a rendered run to its baseline, fitted to Lato's line.
    int ascentOf(const TextRun& run, Face face);
    /// The height of a rendered run that stays within its font's line, outline included.
    int lineHeightOf(const TextRun& run, Face face);

private:
    static constexpr int kNone = -1;

    struct Fallback {
        std::string file;
        bool fixedSize = false;
    };
    struct Opened {
        int font;
        Face face;

        auto operator<=>(const Opened&) const = default;
    };

    _TTF_Font* open(int font, Face face);
    void closeAll();
    int fontFor(char32_t character, bool colour);
    int found(const std::string& file);
    int chooseFont(std::u32string_view line, std::size_t index, int previous);

    FontFinder finder_;
    std::vector<Fallback> fallbacks_;
    std::map<std::pair<char32_t, bool>, int> fontOfCharacter_;
    std::map<Opened, _TTF_Font*> open_;
};

}  // namespace tallowby
