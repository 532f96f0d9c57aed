/*
 * Checks how playerNameFrom turns any text into a player name, and that isPlayerName and
 * firstShownCharacter fit with it. Tables pair a given text with the exact name expected, and the
 * loops feed the name back in, since a name that has been through the rule must come out
 * unchanged. Long inputs are built with times and acrossTheLimit from kMaxPlayerNameLength.
 * Comparison is by bytes, so a letter with a separate accent and its composed form differ here
 * although they look alike.
 */
#include "names/name_rule.h"

#include <gtest/gtest.h>

#include "platform/graphemes.h"
#include "platform/text.h"

namespace tallowby {
namespace {

// Counts pieces, not characters: seven families of five code points each make 35 code points. A
// count of zero gives an empty text.
std::string times(std::size_t count, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// Fills the name up to one code point short of the limit, so that what follows falls across it.
std::string acrossTheLimit(std::string_view tail) {
    // One place is left, so a tail stays only if it ends up as a single code point: e with U+0301
    // composes to U+00E9 and fits, while a flag of two code points goes.
    return times(kMaxPlayerNameLength - 1, "W") + std::string(tail);
}

TEST(NameRule, KeepsWhatShowsInAnyScriptUpToItsLength) {
    const std::size_t limit = kMaxPlayerNameLength;
    const std::string family = "👨\u200D👩\u200D👧";
    // The " tail" row fills the last place with a space, which must still go, so the end is
    // trimmed after the cut. The literal with \x01 is split in two because a hex escape would
    // otherwise take the e after it as a digit. The last two rows show a bound of 30 marks on one
    // letter, apart from the length limit: the b after them is kept.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  Asha ", "Asha"},
        {"सौरव गांगुली", "सौरव गांगुली"},
        {"عمران \"خان\" 🏏", "عمران \"خان\" 🏏"},
        {family, family},
        {"Ra\x7Fj\u0085\x01", "Raj"},
        {"\u200BZ", "Z"},
        {times(300'000, "W"), times(limit, "W")},
        {times(limit + 1, "🏏"), times(limit, "🏏")},
        {times(limit + 5, "क"), times(limit, "क")},
        {times(limit - 1, "W") + " tail", times(limit - 1, "W")},
        // What falls across the limit goes whole, and the rest stays: no accent without its
        // letter, no man from a family, no half of a flag or a syllable.
        {acrossTheLimit("e\u0301"), times(limit - 1, "W") + "\u00E9"},
        {acrossTheLimit(family), times(limit - 1, "W")},
        {acrossTheLimit("🇮🇳"), times(limit - 1, "W")},
        {acrossTheLimit("👍🏽"), times(limit - 1, "W")},
        {acrossTheLimit("\u1100\u1161\u11A8"), times(limit - 1, "W") + "각"},
        {acrossTheLimit("क्ष"), times(limit - 1, "W")},
        {times(limit - 2, "W") + "\x01"
                                 "e\u0301",
         times(limit - 2, "W") + "\u00E9"},
        {times(limit / 2, "🇮🇳") + "🇮", times(limit / 2, "🇮🇳")},
        {times(7, family), times(6, family)},
        {"ا" + times(31, "\u064B") + "b", "ا" + times(30, "\u064B") + "b"},
        {"ا" + times(40, "\u064B"), "ا" + times(30, "\u064B")},
    };
    for (const auto& [given, name] : cases) {
        // One input has 300,000 characters, so a failure shows only its first 160 bytes.
        SCOPED_TRACE(given.substr(0, 160));
        const std::string taken = playerNameFrom(given);
        EXPECT_EQ(taken, name);
        EXPECT_TRUE(isValidUtf8(taken));
        EXPECT_LE(characterCount(taken), kMaxPlayerNameLength);
        // The empty text is a possible result of the rule but not a name.
        EXPECT_EQ(isPlayerName(taken), !taken.empty());
        EXPECT_EQ(playerNameFrom(taken), taken) << "a second time changes it";
    }
}

// A combining mark needs a letter to sit on. Alone, or after a blank such as U+2800, it shows
// nothing that counts, and both functions return the empty text.
TEST(NameRule, ANameThatShowsNothingIsEmpty) {
    for (const std::string given : {
             "",
             "\u200B",
             "\u200B\x7F\u200D\uFE0F\u2060\u00AD\uFEFF\u3164\u202E \u3000",
             "\u2800\u2800\u2800",
             "\u0301\u0308\u0327",
             "\u0903\u093E",
             "\u20DD",
             " \u0301 \u2800\u0308",
             "\u2800\u200B\u0301",
         }) {
        SCOPED_TRACE(given);
        EXPECT_EQ(playerNameFrom(given), "");
        EXPECT_EQ(firstShownCharacter(given), "");
    }
}

TEST(NameRule, TheFirstShownCharacterIsWhole) {
    // Unlike playerNameFrom, this function returns the characters as they were given: e with
    // U+0301 stays two code points and the three Korean letters are not composed. Leading
    // characters that show nothing are skipped together with the marks on them.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Asha", "A"},
        {"\u200Bzed", "z"},
        {"\u2800\u0301🇮🇳 Dev", "🇮🇳"},
        {"👍🏽 up", "👍🏽"},
        {"👨\u200D👩\u200D👧 home", "👨\u200D👩\u200D👧"},
        {"e\u0301lan", "e\u0301"},
        {"क्षितिज", "क्षि"},
        {"\u1100\u1161\u11A8", "\u1100\u1161\u11A8"},
    };
    for (const auto& [name, first] : cases) EXPECT_EQ(firstShownCharacter(name), first) << name;
}

/// The nickname profile: one way to write each name, and nothing in it that hides or disguises it.
TEST(NameRule, FoldsEachNameToOneFormAndDropsWhatWouldDisguiseIt) {
    // Joiners and selectors depend on their neighbours: U+200D goes from between Latin letters but
    // stays in an emoji sequence or after a virama, and U+FE0F stays only behind something it can
    // alter. Dropping comes before composing, so e, U+200B and U+0301 still become one letter. A
    // leading space takes no place in the limit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ＡＳＨＡ\u3000Ｒａｏ", "ASHA Rao"},
        {"\uFB01rdaus", "firdaus"},
        {"e\u0301lan", "\u00E9lan"},
        {"e\u200B\u0301", "\u00E9"},
        {"a \u00A0\u2003 b\u205F", "a b"},
        {" " + times(kMaxPlayerNameLength, "W"), times(kMaxPlayerNameLength, "W")},
        {"\u202Eevil\u202C Bob", "evil Bob"},
        {"\u2066Bob\u2069\u200F", "Bob"},
        {"\u061CBob\u200E", "Bob"},
        {"\uFEFFBob\u00AD", "Bob"},
        {"Bob\uFFFE\U0010FFFF", "Bob"},
        {"Bob\uE000\U000F0001", "Bob"},
        {"Bob\U000E0041\U000E007F", "Bob"},
        // England's flag is whole or nothing: tags only between the black flag and the cancel tag.
        {"Joe \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         "Joe \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        {"Joe \U0001F3F4\U000E0067\U000E0062", "Joe \U0001F3F4"},
        {"Joe \U0001F3F4\U000E007F", "Joe \U0001F3F4"},
        {"Joe \U0001F3F4x\U000E0067\U000E007F", "Joe \U0001F3F4x"},
        {"Bob\u0378", "Bob"},
        {"Ra\u200Dj", "Raj"},
        {"\u2764\uFE0F", "\u2764\uFE0F"},
        {"\uFE0FBob", "Bob"},
        {"葛\U000E0100城", "葛\U000E0100城"},
        {"क्\u200Dष", "क्\u200Dष"},
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
         "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        {"Asha\u200C", "Asha"},
        {"👩🏽\u200D💻", "👩🏽\u200D💻"},
        {"𠮷田 刘䶮 𛀁", "𠮷田 刘䶮 𛀁"},
    };
    for (const auto& [given, name] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(playerNameFrom(given), name);
        EXPECT_EQ(playerNameFrom(name), name);
    }
    // The last text loses only its escape byte; the "[0m" after it is ordinary printable text and
    // stays.
    for (const std::string given :
         {"\uFFFE", "\U000E0041\U000E0062", "\uE000\U000F0000", "\u200D", "\x1B[0m"}) {
        EXPECT_EQ(playerNameFrom(given), given == "\x1B[0m" ? "[0m" : "") << given;
    }
    // A ligature that stands for a whole phrase and has no letters of its own is its own badge.
    EXPECT_EQ(firstShownCharacter(playerNameFrom("\uFDFD")), "\uFDFD");
}

TEST(NameRule, OnlyANameAsTheRuleLeavesItIsOneAsItStands) {
    for (const std::string name : {"Asha", "सौरव गांगुली", "👨\u200D👩\u200D👧", "𠮷田"})
        EXPECT_TRUE(isPlayerName(name)) << name;
    // The zero byte is built by count, as a string made from the literal "\0" would be empty and
    // repeat the case before it.
    for (const std::string& name :
         {std::string(), std::string(1, '\0'), std::string(" Asha"), std::string("Asha  Rao"),
          std::string("\u202EBob"), std::string("ＡＳＨＡ"), std::string("\u2800"),
          times(kMaxPlayerNameLength + 1, "W")})
        EXPECT_FALSE(isPlayerName(name)) << name;
    // The limit counts code points and not bytes: each of these takes four bytes in UTF-8, and a
    // full name of them still passes.
    EXPECT_TRUE(isPlayerName(times(kMaxPlayerNameLength, "🏏")));
}

}  // namespace
}  // namespace tallowby
