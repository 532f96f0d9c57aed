#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The name filter. Letter case hides nothing. A censored word that is blank or contains "*" is
/// skipped.
namespace tallowby {

/// Which characters, in lower case, spell a word. Words are found across all others.
using SpellingRule = bool (*)(char32_t);

bool containsBadWord(std::string_view message, const std::vector<std::string>& censored, SpellingRule spells);
/// The message with a "*" for each character of a censored word.
std::string maskBadWords(std::string_view message, const std::vector<std::string>& censored,
                         SpellingRule spells);

}  // namespace tallowby
