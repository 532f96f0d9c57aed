#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The name filter. Letter case and spaces hide nothing. A censored word that is blank or contains
/// "*" is skipped.
namespace tallowby {

bool containsBadWord(std::string_view message, const std::vector<std::string>& censored);
/// The message with a "*" for each character of a censored word.
std::string maskBadWords(std::string_view message, const std::vector<std::string>& censored);

}  // namespace tallowby
