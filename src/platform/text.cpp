/*
 * Decodes, encodes, trims, splits and parses UTF-8 text without depending on the user's locale for
 * its syntax. Decoding, validation, counting and trimming share takeCodePoint, which shortens the
 * view it is given by at least one byte, so their loops end on malformed input too. The number
 * parsers share parseWhole, which trims first and then insists that the whole remainder is a
 * number.
 */
#include "platform/text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace tallowby {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first code point that needs two, three and four bytes.
constexpr std::array<char32_t, 3> kFirstOfLength = {0x80, 0x800, 0x10000};

bool isScalarValue(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

int encodedLength(char32_t point) {
    // For U+20AC two of the three limits are reached, 0x80 and 0x800, so it takes 1 + 2 = 3 bytes.
    return 1 + static_cast<int>(
                   std::ranges::count_if(kFirstOfLength, [&](char32_t first) { return point >= first; }));
}

/// Takes one code point off the front, or one byte and gives nothing.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: 0xE2 is 11100010, so 3. One such bit
    // marks a continuation byte, which cannot start a sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return std::nullopt;

    // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x7F >> 3 = 0x0F, which leaves
    // 2; the next bytes add six bits each, giving 0x82 and then 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // The bytes after the lead are still in the view, so decoding resumes right behind it and
        // a valid character there is not lost.
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (byte & 0x3F);
    }
    // Refuses surrogates and overlong forms: C0 80 decodes to 0, which needs one byte and not two.
    if (!isScalarValue(point) || encodedLength(point) != length) return std::nullopt;
    text.remove_prefix(length - 1);
    return point;
}

bool isWhiteSpace(char32_t point) {
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return kSpaces.find(point) != kSpaces.npos || (point >= 0x2000 && point <= 0x200A);
}

struct Range {
    char32_t first;
    char32_t last;
};

/// Unicode's default-ignorable code points, which a font draws as nothing.
constexpr auto kIgnorable = std::to_array<Range>({
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x061C, 0x061C},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
});

// Succeeds only if the number reaches the end of the trimmed text, so "12a" and "" give nothing.
template <class Number>
std::optional<Number> parseWhole(std::string_view padded) {
    const std::string text = trim(padded);
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, where dropping it
    // would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) ++first;
    Number value{};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!takeCodePoint(text)) return false;
    }
    return true;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text).value_or(kReplacement);
    return points;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t point : codePoints) {
        if (!isScalarValue(point)) point = kReplacement;
        const int length = encodedLength(point);
        // The shift leaves the length marker in the low byte, which the cast to char keeps: 0xFF00
        // >> 3 = 0x1FE0 gives 0xE0. A single byte has no marker, hence the separate case.
        const char32_t leadBits = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadBits | point >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (point >> 6 * rest & 0x3F));
    }
    return text;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // A malformed byte counts as one, which matches the length of what decodeUtf8 returns.
    for (; !text.empty(); ++count) takeCodePoint(text);
    return count;
}

bool isControlCharacter(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

bool drawsNothing(char32_t point) {
    return isWhiteSpace(point) || isControlCharacter(point) ||
           std::ranges::any_of(kIgnorable,
                               [&](Range range) { return point >= range.first && point <= range.last; });
}

std::string trim(std::string_view text) {
    const char* first = nullptr;
    const char* last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        // A malformed byte stands in as U+FFFD, which is no white space, so it is kept and copied
        // out unchanged.
        if (isWhiteSpace(takeCodePoint(text).value_or(kReplacement))) continue;
        if (!first) first = start;
        last = text.data();
    }
    return first ? std::string(first, last) : std::string();
}

std::string lowerCase(std::string_view text) {
    // Built into the C library, so it is there even where no locale is installed.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string points = decodeUtf8(text);
    for (char32_t& point : points) point = unicode ? towlower_l(point, unicode) : towlower(point);
    return encodeUtf8(points);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty from would match at the front for ever. What has been put in is not searched again:
    // "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

}  // namespace tallowby
