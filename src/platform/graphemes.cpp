#include "platform/graphemes.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>

namespace tallowby {
namespace {

struct CloseBreaks {
    void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};
using Breaks = std::unique_ptr<UBreakIterator, CloseBreaks>;

/// Opening one reads the rules from the Unicode data, so each thread keeps its own.
UBreakIterator& characterBreaks() {
    thread_local const Breaks breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        Breaks opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        return opened;
    }();
    return *breaks;
}

/// The text in UTF-16, which the break rules read, and for each unit the code point it belongs to.
struct Utf16 {
    std::u16string units;
    std::vector<std::size_t> pointAt;
};

Utf16 utf16Of(std::u32string_view text) {
    Utf16 converted;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Outside the scalar values a code point stands as one replacement character.
        const auto point = static_cast<UChar32>(text[index]);
        const bool valid = point <= 0x10FFFF && !U_IS_SURROGATE(point);
        const UChar32 shown = valid ? point : 0xFFFD;
        if (U_IS_BMP(shown)) {
            converted.units += static_cast<char16_t>(shown);
        } else {
            converted.units += static_cast<char16_t>(U16_LEAD(shown));
            converted.units += static_cast<char16_t>(U16_TRAIL(shown));
        }
        converted.pointAt.resize(converted.units.size(), index);
    }
    converted.pointAt.push_back(text.size());
    return converted;
}

}  // namespace

std::vector<std::u32string_view> graphemesOf(std::u32string_view text) {
    std::vector<std::u32string_view> graphemes;
    if (text.empty()) return graphemes;
    const Utf16 converted = utf16Of(text);
    UBreakIterator& breaks = characterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(&breaks, reinterpret_cast<const UChar*>(converted.units.data()),
                 static_cast<int32_t>(converted.units.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    std::size_t start = 0;
    for (int32_t unit = ubrk_following(&breaks, 0); unit != UBRK_DONE; unit = ubrk_next(&breaks)) {
        const std::size_t end = converted.pointAt[static_cast<std::size_t>(unit)];
        graphemes.push_back(text.substr(start, end - start));
        start = end;
    }
    // The text stays the iterator's only while it is alive.
    ubrk_setText(&breaks, nullptr, 0, &status);
    return graphemes;
}

std::size_t wholeGraphemesWithin(std::u32string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    // Whether a boundary falls at the limit depends only on what comes before it and one code
    // point after, so a text of any length costs no more than one at the limit.
    std::size_t kept = 0;
    for (const std::u32string_view grapheme : graphemesOf(text.substr(0, limit + 1))) {
        if (kept + grapheme.size() > limit) break;
        kept += grapheme.size();
    }
    return kept;
}

bool isCombiningMark(char32_t point) {
    return (U_GET_GC_MASK(static_cast<UChar32>(point)) & U_GC_M_MASK) != 0;
}

}  // namespace tallowby
