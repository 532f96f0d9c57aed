#include "names/name_rule.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "platform/graphemes.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr char32_t kSpace = U' ';
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
/// The combining class of a virama, after which the Indic scripts take a joiner.
constexpr int kVirama = 9;
/// A flag of a country's part (England, Scotland, Wales) is a black flag followed by tag letters
/// that spell the part's code and a cancel tag that ends them.
constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kFirstTagLetter = 0xE0020;
constexpr char32_t kLastTagLetter = 0xE007E;
constexpr char32_t kCancelTag = 0xE007F;

/// Marks that reorder, in a row: as many as the stream-safe text format allows, which is enough for
/// any letter of a real script. The drawing leaves out those beyond, so a name never has them.
constexpr int kMostMarksOnALetter = 30;

/// Characters that fonts draw as an empty cell, though Unicode counts them neither as white space
/// nor as ignorable.
constexpr std::u32string_view kBlanks = U"\u2800";

bool has(char32_t point, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(point), property) != 0;
}

int categoryOf(char32_t point) {
    return u_charType(static_cast<UChar32>(point));
}

std::u32string normalised(const std::u32string& text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(error);
    const icu::UnicodeString given = icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
    const icu::UnicodeString done = U_SUCCESS(error) ? nfkc->normalize(given, error) : given;
    if (U_FAILURE(error)) return text;
    std::u32string points(static_cast<std::size_t>(done.countChar32()), U'\0');
    UErrorCode copied = U_ZERO_ERROR;
    done.toUTF32(reinterpret_cast<UChar32*>(points.data()), static_cast<int>(points.size()), copied);
    return points;
}

/// What the standard profile refuses outright, joiners and selectors aside.
bool isRefused(char32_t point) {
    switch (categoryOf(point)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED: return true;
        default: break;
    }
    const auto jamo = u_getIntPropertyValue(static_cast<UChar32>(point), UCHAR_HANGUL_SYLLABLE_TYPE);
    const bool oldJamo =
        jamo == U_HST_LEADING_JAMO || jamo == U_HST_VOWEL_JAMO || jamo == U_HST_TRAILING_JAMO;
    return oldJamo || has(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           has(point, UCHAR_NONCHARACTER_CODE_POINT);
}

int joiningTypeOf(char32_t point) {
    return u_getIntPropertyValue(static_cast<UChar32>(point), UCHAR_JOINING_TYPE);
}

/// The letter before or after the joiner, past the marks that join through.
char32_t joinedAfter(const std::u32string& rest, std::size_t next) {
    for (std::size_t i = next; i < rest.size(); ++i) {
        if (joiningTypeOf(rest[i]) != U_JT_TRANSPARENT) return rest[i];
    }
    return 0;
}

char32_t joinedBefore(const std::u32string& kept) {
    for (auto point = kept.rbegin(); point != kept.rend(); ++point) {
        if (joiningTypeOf(*point) != U_JT_TRANSPARENT) return *point;
    }
    return 0;
}

/// The base of the emoji that the kept text ends with, past its selector and skin tone.
bool endsWithEmoji(const std::u32string& kept) {
    for (auto point = kept.rbegin(); point != kept.rend(); ++point) {
        if (has(*point, UCHAR_VARIATION_SELECTOR) || has(*point, UCHAR_EMOJI_MODIFIER)) continue;
        return has(*point, UCHAR_EXTENDED_PICTOGRAPHIC);
    }
    return false;
}

bool isTagLetter(char32_t point) {
    return point >= kFirstTagLetter && point <= kLastTagLetter;
}

/// Tags stay only inside a whole flag sequence: after the black flag and its tag letters so far,
/// with nothing but tag letters up to the cancel tag that ends it. Any other tag draws nothing.
bool continuesFlag(const std::u32string& kept, const std::u32string& rest, std::size_t at) {
    if (!isTagLetter(rest[at]) && rest[at] != kCancelTag) return false;
    const auto flag = std::find_if_not(kept.rbegin(), kept.rend(), isTagLetter);
    if (flag == kept.rend() || *flag != kBlackFlag) return false;
    if (rest[at] == kCancelTag) return flag != kept.rbegin();
    const auto end =
        std::find_if_not(rest.begin() + static_cast<std::ptrdiff_t>(at), rest.end(), isTagLetter);
    return end != rest.end() && *end == kCancelTag;
}

/// A joiner stays where it joins: after a virama, between two emoji, and a non-joiner also between
/// two letters of a joining script that it keeps apart. A selector stays after what it selects.
bool joinsHere(const std::u32string& kept, const std::u32string& rest, std::size_t at) {
    const char32_t point = rest[at];
    const char32_t next = at + 1 < rest.size() ? rest[at + 1] : 0;
    if (has(point, UCHAR_VARIATION_SELECTOR)) return !kept.empty() && !isRefused(kept.back());
    if (continuesFlag(kept, rest, at)) return true;
    if (point != kZeroWidthJoiner && point != kZeroWidthNonJoiner) return false;
    if (!kept.empty() && u_getCombiningClass(static_cast<UChar32>(kept.back())) == kVirama) return true;
    if (point == kZeroWidthJoiner) return endsWithEmoji(kept) && has(next, UCHAR_EXTENDED_PICTOGRAPHIC);
    const int before = joiningTypeOf(joinedBefore(kept));
    const int after = joiningTypeOf(joinedAfter(rest, at + 1));
    return (before == U_JT_LEFT_JOINING || before == U_JT_DUAL_JOINING) &&
           (after == U_JT_RIGHT_JOINING || after == U_JT_DUAL_JOINING);
}

std::u32string withoutRefused(const std::u32string& text) {
    std::u32string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isRefused(text[i]) || joinsHere(kept, text, i)) kept += text[i];
    }
    return kept;
}

std::u32string withMarksLimited(std::u32string text) {
    int inARow = 0;
    std::erase_if(text, [&inARow](char32_t point) {
        inARow = u_getCombiningClass(static_cast<UChar32>(point)) != 0 ? inARow + 1 : 0;
        return inARow > kMostMarksOnALetter;
    });
    return text;
}

/// Every space a plain one, none at either end, and no two in a row.
std::u32string withSpacesMended(const std::u32string& text) {
    std::u32string mended;
    for (const char32_t point : text) {
        const bool space = point == kSpace || categoryOf(point) == U_SPACE_SEPARATOR;
        if (!space) {
            mended += point;
        } else if (!mended.empty() && mended.back() != kSpace) {
            mended += kSpace;
        }
    }
    if (!mended.empty() && mended.back() == kSpace) mended.pop_back();
    return mended;
}

/// A grapheme that begins with a blank, an invisible character or a mark with no letter under it
/// shows nothing, or at most a stray speck.
bool showsSomething(std::u32string_view grapheme) {
    const char32_t first = grapheme.front();
    return !drawsNothing(first) && !isCombiningMark(first) && kBlanks.find(first) == kBlanks.npos;
}

}  // namespace

std::string playerNameFrom(std::string_view given) {
    // Normalised again, for what the refused characters kept apart may now compose.
    std::u32string name =
        withSpacesMended(withMarksLimited(normalised(withoutRefused(normalised(decodeUtf8(given))))));
    if (name.size() > kMaxPlayerNameLength) {
        name.resize(wholeGraphemesWithin(name, kMaxPlayerNameLength));
        name = withSpacesMended(name);
    }
    if (std::ranges::none_of(graphemesOf(name), showsSomething)) return {};
    return encodeUtf8(name);
}

bool isPlayerName(std::string_view name) {
    return !name.empty() && playerNameFrom(name) == name;
}

std::string firstShownCharacter(std::string_view name) {
    const std::u32string points = decodeUtf8(name);
    const auto graphemes = graphemesOf(points);
    const auto shown = std::ranges::find_if(graphemes, showsSomething);
    return shown == graphemes.end() ? std::string() : encodeUtf8(*shown);
}

}  // namespace tallowby
