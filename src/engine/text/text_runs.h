#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

/// A stretch of a line that one font shapes in one script and one direction.
struct TextRun {
    std::u32string text;
    /// As the caller numbered the fonts.
    int font = 0;
    /// The four letters of the script's ISO 15924 code, such as "Deva".
    std::string script;
    bool rightToLeft = false;
    /// Where the run begins in the line, in characters.
    std::size_t start = 0;

    bool operator==(const TextRun&) const = default;
};

/// Chooses a font for the character at `index`, given the font of the one before it (-1 for the
/// first), so that marks and punctuation can stay with the run they are in.
using FontChooser = std::function<int(std::u32string_view line, std::size_t index, int previous)>;

/// The line cut where its font, script or direction changes, with the runs in the order they are
/// shown from left to right. Within a right-to-left run the characters stay in their own order:
/// shaping lays them out.
std::vector<TextRun> visualRuns(std::u32string_view line, const FontChooser& chooseFont);

/// The four letters of the character's script, "Zyyy" for one of no script.
std::string scriptNameOf(char32_t character);
/// Whether the character belongs to no script of its own (spaces, digits, punctuation, emoji) or
/// takes that of the one before it.
bool takesNeighbouringScript(char32_t character);
/// Whether the character belongs with the one before it whatever it is: a combining mark, a
/// joiner, a variation selector.
bool belongsToPrevious(char32_t character);
/// Whether the character is a mark that is placed on the letter before it, by its combining class.
bool isNonStarter(char32_t character);

}  // namespace tallowby
