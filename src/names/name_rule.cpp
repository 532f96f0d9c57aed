#include "names/name_rule.h"

#include <algorithm>

#include "platform/graphemes.h"
#include "platform/text.h"

namespace tallowby {
namespace {

/// Characters that fonts draw as an empty cell, though Unicode counts them neither as white space
/// nor as ignorable.
constexpr std::u32string_view kBlanks = U"\u2800";

/// A grapheme that begins with a blank, an invisible character or a mark with no letter under it
/// shows nothing, or at most a stray speck.
bool showsSomething(std::u32string_view grapheme) {
    const char32_t first = grapheme.front();
    return !drawsNothing(first) && !isCombiningMark(first) && kBlanks.find(first) == kBlanks.npos;
}

std::u32string trimmed(std::u32string_view name) {
    return decodeUtf8(trim(encodeUtf8(name)));
}

}  // namespace

bool withinPlayerNameLimit(std::string_view name) {
    return characterCount(name) <= kMaxPlayerNameLength;
}

std::string playerNameFrom(std::string_view given) {
    std::u32string name = decodeUtf8(given);
    std::erase_if(name, isControlCharacter);
    name = trimmed(name);
    if (name.size() > kMaxPlayerNameLength)
        name = trimmed(std::u32string_view(name).substr(0, wholeGraphemesWithin(name, kMaxPlayerNameLength)));
    if (std::ranges::none_of(graphemesOf(name), showsSomething)) return {};
    return encodeUtf8(name);
}

std::string firstShownCharacter(std::string_view name) {
    const std::u32string points = decodeUtf8(name);
    const auto graphemes = graphemesOf(points);
    const auto shown = std::ranges::find_if(graphemes, showsSomething);
    return shown == graphemes.end() ? std::string() : encodeUtf8(*shown);
}

}  // namespace tallowby
