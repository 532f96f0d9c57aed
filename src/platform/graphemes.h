#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

/// The text cut into what a reader takes for one character each: a letter with its marks, a
/// syllable of Hangul, a conjunct of an Indic script, an emoji with its skin tone or as a sequence
/// joined by zero-width joiners, a flag. Together they are the whole text, in order.
std::vector<std::u32string_view> graphemesOf(std::u32string_view text);

/// How many code points of the text its whole graphemes fill, as far as they fit within the limit.
/// A cut there parts no accent from its letter and no emoji sequence or flag.
std::size_t wholeGraphemesWithin(std::u32string_view text, std::size_t limit);

/// A mark that combines with the character before it, spacing or not, or one that encloses it.
bool isCombiningMark(char32_t point);

}  // namespace tallowby
