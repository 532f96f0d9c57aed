/*
 * Runs typed names through playerNameFrom and checks the exact result, its UTF-8 and its length in
 * characters.
 */
#include <gtest/gtest.h>

#include "platform/player_name.h"
#include "platform/text.h"
#include "player/profile/player_name.h"

namespace tallowby {
namespace {

// Counts pieces and not bytes, so a piece may be a character of several bytes.
std::string times(std::size_t count, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

TEST(PlayerName, KeepsWhatShowsInAnyScriptUpToItsLength) {
    const std::size_t limit = kMaxPlayerNameLength;
    // Invisible characters stay when something visible stands beside them, as the joiners in the
    // family emoji do, but a name made only of them becomes empty. Control characters go in any
    // case. In the last row the cut at the limit falls just after the space, which is then
    // trimmed, leaving one character less than the limit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  Asha ", "Asha"},
        {"सौरव गांगुली", "सौरव गांगुली"},
        {"عمران \"خان\" 🏏", "عمران \"خان\" 🏏"},
        {"👨\u200D👩\u200D👧", "👨\u200D👩\u200D👧"},
        {"Ra\x7Fj\u0085\x01", "Raj"},
        {"\u200B", ""},
        {"\u200B\x7F\u200D\uFE0F\u2060\u00AD\uFEFF\u3164\u202E \u3000", ""},
        {"\u200BZ", "\u200BZ"},
        {times(300'000, "W"), times(limit, "W")},
        {times(limit + 1, "🏏"), times(limit, "🏏")},
        {times(limit + 5, "क"), times(limit, "क")},
        {times(limit - 1, "W") + " tail", times(limit - 1, "W")},
    };
    for (const auto& [typed, name] : cases) {
        // Shortened because one of the names is 300,000 bytes long.
        SCOPED_TRACE(typed.substr(0, 80));
        EXPECT_EQ(playerNameFrom(typed), name);
        EXPECT_TRUE(isValidUtf8(playerNameFrom(typed)));
        EXPECT_LE(characterCount(playerNameFrom(typed)), limit);
    }
}

}  // namespace
}  // namespace tallowby
