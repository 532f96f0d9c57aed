#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

bool isValidUtf8(std::string_view text);
/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

/// Code points, which is what a limit of characters counts: never bytes.
std::size_t characterCount(std::string_view text);
/// A C0 or C1 control character, DEL among them.
bool isControlCharacter(char32_t point);
/// White space, a control character, or one that Unicode asks to show as nothing at all (a
/// zero-width space or joiner, a direction mark, a variation selector, a filler...).
bool drawsNothing(char32_t point);

/// Without the white space at either end, Unicode's included.
std::string trim(std::string_view text);
/// Code point by code point, whatever the user's locale.
std::string lowerCase(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> split(std::string_view text, char separator);

/// Decimal digits with an optional sign and blanks around them. Nothing for any other text, or a
/// value out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// The same for a finite number with an optional point and exponent.
std::optional<double> parseNumber(std::string_view text);

}  // namespace tallowby
