/*
 * Checks that names in many scripts are drawn by suitable fonts, shaped, ordered, cut short and
 * kept within their box. Text goes through Fonts::line, which splits it into runs of one font and
 * direction; renderLine, layOutText and rasteriseText then work from those runs. Some tests draw
 * the same texts under different font configurations or in a different order and compare pixels.
 * Those build a new Fonts after changing FONTCONFIG_FILE, so that the new configuration is in
 * force when fonts are chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"
#include "platform/text.h"
#include "support/temp_folder.h"

namespace tallowby {
namespace {

struct Name {
    std::string text;
    /// The font that must draw the name's letters.
    std::string font;
};

// The scripts differ in what they demand: conjuncts, joined letters, marks above and below, rare
// ideographs outside the 16-bit range, and emoji made of several code points. Most tests here loop
// over this table, so a new row is put through all of them.
const Name kNames[] = {
    {"विराट कोहली", "NotoSansDevanagari"},
    {"क्षितिज", "NotoSansDevanagari"},
    {"সাকিব আল হাসান", "NotoSansBengali"},
    {"شاہین آفریدی", "NotoSansArabic"},
    {"ښکلی ګل", "NotoSansArabic"},
    {"முத்தையா முரளிதரன்", "NotoSansTamil"},
    {"කුමාර් සංගක්කාර", "NotoSansSinhala"},
    {"ਹਰਭਜਨ ਸਿੰਘ", "NotoSansGurmukhi"},
    {"สมชาย ใจดี", "NotoSansThai"},
    {"李小龙", "wqy-microhei"},
    {"さくら 桜", "wqy-microhei"},
    {"김연아", "wqy-microhei"},
    {"𠮷田 刘䶮", "HanaMin"},
    {"𪘢 㐂 𪜀", "HanaMin"},
    {"ゟ 𛀁", "HanaMin"},
    {"🏏🔥", "NotoColorEmoji"},
    {"🇮🇳👍🏽", "NotoColorEmoji"},
    {"👨‍👩‍👧", "NotoColorEmoji"},
};

constexpr Fonts::Face kFace{Weight::Black, 40};

// Lists the font files behind a text, each followed by a space, so that a caller can search the
// string or split it with a stream. Runs in font 0 are left out, so a text set wholly in that font
// gives an empty string.
std::string fileOfLetters(Fonts& fonts, const std::string& text) {
    std::string files;
    for (const TextRun& run : fonts.line(text).runs) {
        if (run.font != 0) files += fonts.fileOf(run.font, kFace.weight) + ' ';
    }
    return files;
}

TEST(TextScripts, EachNameIsDrawnByAFontThatHasItsLetters) {
    Fonts fonts;
    for (const Name& name : kNames) {
        SCOPED_TRACE(name.text);
        // An unchanged result means that no character was replaced by a dot.
        EXPECT_EQ(fonts.drawable(name.text), name.text);
        EXPECT_NE(fileOfLetters(fonts, name.text).find(name.font), std::string::npos);
        for (const TextRun& run : fonts.line(name.text).runs) {
            for (const char32_t character : run.text) {
                // Characters that attach to the one before are not looked up by themselves; the
                // check is on the characters that start a cluster.
                if (belongsToPrevious(character)) continue;
                EXPECT_TRUE(fonts.has(run.font, character)) << static_cast<std::uint32_t>(character);
            }
        }
        // The width is compared before trim(), which may change the bitmap's size. The height is
        // checked afterwards: at 40 pixels it must stay below 80, which a colour glyph left at its
        // font's own larger size would exceed.
        Bitmap glyphs = renderLine(fonts, kFace, fonts.line(name.text)).glyphs;
        EXPECT_EQ(glyphs.width, lineWidth(fonts, kFace, fonts.line(name.text)));
        glyphs.trim();
        EXPECT_LT(glyphs.height, 2 * kFace.pixels) << "drawn to the size of the line";
    }
}

TEST(TextScripts, OnlyCharactersThatNoFontHasBecomeDots) {
    Fonts fonts;
    // The \U escape takes exactly eight hex digits, so the c after it is a letter of its own. The
    // code point is for private use, which is why no font is expected to have it.
    EXPECT_EQ(fonts.drawable("Ab\U0010FFFDc"), "Ab•c");
    // Control characters become spaces, not dots: one for the tab and one for the 0x7f at the end.
    EXPECT_EQ(fonts.drawable("tab\there\x7f"), "tab here ");
    EXPECT_EQ(fonts.drawable("é ß Ж"), "é ß Ж");
}

/// Shaped, a conjunct is one glyph and joined Arabic letters take their narrow forms; unshaped,
/// each letter would stand alone at nearly its full width.
TEST(TextScripts, RunsAreShapedInTheirScript) {
    Fonts fonts;
    const auto width = [&](const char* text) {
        return static_cast<float>(lineWidth(fonts, kFace, fonts.line(text)));
    };
    // Asks for a clear gain, so that a little kerning does not pass for shaping: letters that take
    // 100 pixels apart must take less than 85 together.
    constexpr float kNarrower = 0.85f;
    EXPECT_LT(width("क्ष"), kNarrower * (width("क") + width("ष")));
    EXPECT_LT(width("علی"), kNarrower * (width("ع") + width("ل") + width("ی")));
}

TEST(TextScripts, RightToLeftRunsAreLaidOutInTheirOrder) {
    Fonts fonts;
    struct Case {
        std::string line;
        std::vector<std::string> runs;
        std::vector<bool> rightToLeft;
    };
    // Runs are expected from left to right as they stand on screen, while the text inside each
    // keeps its reading order. The first letter with a direction sets that of the line: one that
    // starts in Arabic script has its first word at the right, and Latin words and digits to the
    // left of it.
    const Case cases[] = {
        {"Virat علی", {"Virat ", "علی"}, {false, true}},
        {"علی Khan", {"Khan", "علی "}, {false, true}},
        {"علی A بابر", {"بابر", " ", "A", "علی "}, {true, true, false, true}},
        {"بابر اعظم 56", {"56", "بابر اعظم "}, {false, true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        std::vector<std::string> runs;
        std::vector<bool> rightToLeft;
        for (const TextRun& run : fonts.line(test.line).runs) {
            runs.push_back(encodeUtf8(run.text));
            rightToLeft.push_back(run.rightToLeft);
        }
        EXPECT_EQ(runs, test.runs);
        EXPECT_EQ(rightToLeft, test.rightToLeft);
    }
}

/// Alef rises high above the line, beh does not: read from right to left, alef comes first and so
/// stands at the right.
TEST(TextScripts, ARightToLeftWordReadsFromTheRight) {
    Fonts fonts;
    const Bitmap glyphs = renderLine(fonts, {Weight::Bold, 60}, fonts.line("اب")).glyphs;
    ASSERT_GT(glyphs.width, 0);
    // Row y of the bitmap lies at top + y in the line, so subtracting top turns a height in the
    // line into a bitmap row. With an ascent of 60 and a top of -5, rows 0 to 34 are searched, the
    // upper half of the ascent.
    const int highRows = fonts.ascent({Weight::Bold, 60}) / 2 - glyphs.top;
    long inkAtRight = 0, inkAtLeft = 0;
    for (int y = 0; y < highRows; ++y) {
        for (int x = 0; x < glyphs.width; ++x)
            (x < glyphs.width / 2 ? inkAtLeft : inkAtRight) += glyphs.at(x, y).a;
    }
    // Being strict, this also fails when neither half has any ink, since 0 is not greater than 0.
    EXPECT_GT(inkAtRight, 4 * inkAtLeft);
}

/// Typing on in a right-to-left word moves the caret to the left.
TEST(TextScripts, TheCaretFollowsTheDirectionOfTheText) {
    Fonts fonts;
    const std::string line = "Virat علی";
    // The position is counted in characters in reading order, not in bytes: 0 to 6 run through the
    // Latin word and its space, 7 to 9 through the Arabic letters.
    const auto caret = [&](std::size_t characters) {
        return caretX(fonts, kFace, fonts.line(line), characters);
    };
    EXPECT_EQ(caret(0), 0);
    EXPECT_LT(caret(3), caret(6));
    EXPECT_GT(caret(7), caret(8));
    EXPECT_GT(caret(8), caret(9));
    EXPECT_EQ(caret(9), caret(6)) << "the word began where the Latin letters ended";
    // After one letter the caret stands that letter's width in from the right end of the line.
    EXPECT_EQ(caret(7), lineWidth(fonts, kFace, fonts.line(line)) - lineWidth(fonts, kFace, fonts.line("ع")));
}

TEST(TextScripts, EmojiKeepTheirColours) {
    Fonts fonts;
    const GlyphLine line = renderLine(fonts, kFace, fonts.line("Go 🏏"));
    // One range of columns for the one emoji; the loop below treats its second value as just past
    // the end.
    ASSERT_EQ(line.colourColumns.size(), 1u);
    int coloured = 0;
    for (int y = 0; y < line.glyphs.height; ++y) {
        for (int x = line.colourColumns[0].first; x < line.colourColumns[0].second; ++x) {
            const Color pixel = line.glyphs.at(x, y);
            // Counts solid pixels whose red and blue lie far apart. White gives 255 - 255 = 0 and
            // is not counted, while a red of 200 with a blue of 50 gives 150 and is.
            coloured += pixel.a > 128 && std::abs(pixel.r - pixel.b) > 64;
        }
    }
    EXPECT_GT(coloured, 20);
    EXPECT_FALSE(line.inColour(0)) << "the letters stay white, to take the text's colour";
}

TEST(TextScripts, OutlinedNamesAreNotCutAtTheEdges) {
    Fonts fonts;
    const TextStyle style{.size = 30, .outline = 3, .drop = 2, .weight = Weight::Black};
    for (const Name& name : kNames) {
        SCOPED_TRACE(name.text);
        const Bitmap bitmap = rasteriseText(fonts, name.text, style, 400, 40, 1.5f);
        // The loop reads row 0 and the last row, so there must be pixels to read.
        ASSERT_FALSE(bitmap.pixels.empty());
        for (int x = 0; x < bitmap.width; ++x) {
            // Ink in the outermost row would mean that the outline or the drop had been cut off
            // there. Only the top and bottom are checked, not the sides.
            EXPECT_EQ(bitmap.at(x, 0).a, 0);
            EXPECT_EQ(bitmap.at(x, bitmap.height - 1).a, 0);
        }
    }
}

TEST(TextScripts, LongNamesAreCutShortWithAnEllipsis) {
    Fonts fonts;
    for (const Name& name : kNames) {
        std::string longName = name.text;
        // Adds the name four times to the first, five copies in all, which is too wide for the 100
        // pixels below.
        for (int i = 0; i < 4; ++i) longName += " " + name.text;
        const TextLayout layout = layOutText(fonts, longName, {.size = 30}, 100, 40, 1);
        ASSERT_EQ(layout.lines.size(), 1u);
        // The text is in reading order, so the ellipsis is at its end for right-to-left names too,
        // although it then stands at the left.
        EXPECT_TRUE(layout.lines[0].text.ends_with("…")) << longName;
        EXPECT_LE(lineWidth(fonts, layout.face, layout.lines[0]), 100) << longName;
    }
}

/// Each name's fonts and pixels, as a fresh set of fonts draws them.
struct Drawn {
    std::vector<std::string> files;
    std::vector<Bitmap> bitmaps;
};

Drawn drawnNames() {
    // Made anew on each call, so nothing chosen under an earlier FONTCONFIG_FILE carries over.
    // Both lists follow the order of kNames.
    Fonts fonts;
    Drawn drawn;
    for (const Name& name : kNames) {
        drawn.files.push_back(fileOfLetters(fonts, name.text));
        drawn.bitmaps.push_back(rasteriseText(fonts, name.text, {.size = 30, .outline = 2}, 400, 40, 1));
    }
    return drawn;
}

/// A font configuration that adds a folder of other fonts and ranks them first: copies of fonts
/// that cover the names, under another family, where another program's fonts would be.
void writeConfigurationWithOtherFonts(const TempFolder& folder) {
    const std::filesystem::path others = folder.pathOf("others");
    std::filesystem::create_directories(others);
    for (const std::string& file : FontFinder::ownFiles()) {
        const std::string name = std::filesystem::path(file).filename();
        // Only some of the game's own files are copied. The new prefix and folder give the copies
        // paths of their own, so a run that used one would show up in the list of files.
        if (name.starts_with("wqy") || name.starts_with("NotoSerifDevanagari-Bold"))
            std::filesystem::copy_file(file, others / ("Other" + name));
    }
    // The scan rule picks out the copies by their folder and gives them one family name, and the
    // alias puts that family first for sans-serif. The cache folder in the temporary directory is
    // named ahead of the included configuration, so it comes first among the cache folders.
    folder.write("fonts.conf", R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>)" + folder.pathOf("cache") +
                                   R"(</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>)" + others.string() + R"(</dir>
  <match target="scan">
    <test name="file" compare="contains"><string>/others/</string></test>
    <edit name="family" mode="assign" binding="same"><string>Noto Sans Other</string></edit>
  </match>
  <alias binding="strong"><family>sans-serif</family><prefer><family>Noto Sans Other</family></prefer></alias>
</fontconfig>
)");
}

TEST(TextScripts, NamesAreDrawnTheSameWhateverOtherFontsTheMachineHas) {
    const std::vector<std::string> own = FontFinder::ownFiles();
    const Drawn alone = drawnNames();
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        // Splits the list made by fileOfLetters at its spaces; each file must be one of the game's
        // own.
        std::istringstream files(alone.files[i]);
        for (std::string file; files >> file;)
            EXPECT_NE(std::find(own.begin(), own.end(), file), own.end()) << kNames[i].text << " in " << file;
    }

    const TempFolder folder;
    writeConfigurationWithOtherFonts(folder);
    // If this failed, both drawings would use the same fonts and the comparison would prove
    // nothing. It must come before drawnNames(), which creates the Fonts that reads the
    // configuration.
    ASSERT_EQ(setenv("FONTCONFIG_FILE", folder.pathOf("fonts.conf").c_str(), 1), 0);
    const Drawn beside = drawnNames();
    unsetenv("FONTCONFIG_FILE");
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        SCOPED_TRACE(kNames[i].text);
        EXPECT_EQ(beside.files[i], alone.files[i]);
        EXPECT_EQ(beside.bitmaps[i].width, alone.bitmaps[i].width);
        // Compared inside EXPECT_TRUE so that a failure does not print pixel values.
        EXPECT_TRUE(beside.bitmaps[i].pixels == alone.bitmaps[i].pixels);
    }
}

/// Symbols that many fonts have, each of which must come from the same one whatever else is drawn.
const std::string kSymbols[] = {"Bob ⊕≰∀⇒", "░ ▀ ▐ ▙ ╌", "☂ ✈ ♞ ⌘", "€ ₹ № ™"};

// Draws the earlier texts and throws the results away, then draws the wanted ones with the same
// Fonts. Any font choice that depends on what that object has already met would change the
// returned bitmaps.
std::vector<Bitmap> drawnAfter(const std::vector<std::string>& earlier,
                               const std::vector<std::string>& texts) {
    Fonts fonts;
    const TextStyle style{.size = 30, .outline = 2};
    for (const std::string& text : earlier) rasteriseText(fonts, text, style, 400, 40, 1);
    std::vector<Bitmap> bitmaps;
    for (const std::string& text : texts) bitmaps.push_back(rasteriseText(fonts, text, style, 400, 40, 1));
    return bitmaps;
}

// The order is fixed, symbols first and then names, so that bitmaps from different runs can be
// compared by index.
std::vector<std::string> namesAndSymbols() {
    std::vector<std::string> texts(std::begin(kSymbols), std::end(kSymbols));
    for (const Name& name : kNames) texts.push_back(name.text);
    return texts;
}

void expectSamePixels(const std::vector<Bitmap>& drawn, const std::vector<Bitmap>& expected,
                      const std::vector<std::string>& texts) {
    // A fatal failure leaves only this function, not the test that called it; it keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].width, expected[i].width) << texts[i];
        EXPECT_TRUE(drawn[i].pixels == expected[i].pixels) << texts[i];
    }
}

TEST(TextScripts, ACharacterTakesTheSameFontWhateverWasDrawnBefore) {
    const std::vector<std::string> texts = namesAndSymbols();
    // Even here each text is drawn after those before it. The two later runs change that history:
    // one puts other scripts and symbols first, the other puts the whole list first in reverse.
    const std::vector<Bitmap> first = drawnAfter({}, texts);
    expectSamePixels(drawnAfter({"李小龙", "विराट", "∑ ∂"}, texts), first, texts);
    std::vector<std::string> backwards(texts.rbegin(), texts.rend());
    std::vector<Bitmap> again = drawnAfter(backwards, texts);
    expectSamePixels(again, first, texts);
}

/// The font files of the packages that the game's install script installs, as Debian lists them.
std::vector<std::string> installedFontFiles() {
    std::ifstream script(std::string(TALLOWBY_SOURCE_DIR) + "/tools/install_packages.sh");
    const std::string text{std::istreambuf_iterator<char>(script), {}};
    // The marker is 10 characters long, so the names start at from + 10 and run up to the closing
    // bracket. With the marker at 100 and the bracket at 150, 40 characters are taken from 110.
    // Line breaks between names do no harm, as the stream splits at any white space.
    const std::size_t from = text.find("packages=(");
    std::istringstream words(text.substr(from + 10, text.find(')', from) - from - 10));
    std::vector<std::string> files;
    for (std::string package; words >> package;) {
        // A list that cannot be opened yields no lines, so its package adds no files. Lists name
        // folders as well, hence the test for regular files.
        std::ifstream list("/var/lib/dpkg/info/" + package + ".list");
        for (std::string path; std::getline(list, path);)
            if (path.starts_with("/usr/share/fonts/") && std::filesystem::is_regular_file(path))
                files.push_back(path);
    }
    return files;
}

/// A font configuration under which the machine has only the fonts of the game's packages. A folder's
/// path is matched too, so what is refused is only what has a dot in its name.
void writeConfigurationWithOnlyOwnFonts(const TempFolder& folder) {
    std::string accepted;
    for (const std::string& file : installedFontFiles()) accepted += "<glob>" + file + "</glob>";
    // In fontconfig an accepted file is kept even if a reject pattern matches it too, so the broad
    // pattern removes the other fonts and leaves the listed ones.
    folder.write("fonts.conf", R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><acceptfont>)" + accepted +
                                   R"(</acceptfont><rejectfont><glob>/*.*</glob></rejectfont></selectfont>
</fontconfig>
)");
}

TEST(TextScripts, NamesAndSymbolsAreDrawnTheSameWithOnlyTheGamesOwnFonts) {
    const std::vector<std::string> texts = namesAndSymbols();
    // Drawn before FONTCONFIG_FILE is set, so this is what the machine's usual configuration
    // gives.
    const std::vector<Bitmap> here = drawnAfter({}, texts);
    const TempFolder folder;
    writeConfigurationWithOnlyOwnFonts(folder);
    ASSERT_EQ(setenv("FONTCONFIG_FILE", folder.pathOf("fonts.conf").c_str(), 1), 0);
    const std::vector<Bitmap> alone = drawnAfter({}, texts);
    unsetenv("FONTCONFIG_FILE");
    expectSamePixels(alone, here, texts);
    Fonts fonts;
    for (const std::string& text : texts)
        EXPECT_EQ(fonts.drawable(text).find("•"), std::string::npos) << text;
}

/// The lowest row of ink of a rendered line, from the top of Lato's line.
int lowestInk(const GlyphLine& line) {
    // Stays -1 when no pixel is more than half opaque, which gives the row just above the bitmap.
    // Faint pixels at the edge of a glyph are passed over.
    int lowest = -1;
    for (int y = 0; y < line.glyphs.height; ++y) {
        for (int x = 0; x < line.glyphs.width; ++x)
            if (line.glyphs.at(x, y).a > 128) lowest = y;
    }
    // Adding top makes rows comparable between bitmaps that start at different heights, as a
    // letter with marks and the bare letter do.
    return line.glyphs.top + lowest;
}

/// One letter with as many marks as a name may have would stand as a column far above its line.
TEST(TextScripts, MarksStackedOnOneLetterStayNearTheirLine) {
    Fonts fonts;
    std::string column = "ب";
    // One mark more than is kept: 32 code points go in, and the letter with 30 marks, 31 code
    // points, should come out.
    for (int i = 0; i < 31; ++i) column += "\u0651";
    const std::u32string drawable = decodeUtf8(fonts.drawable(column));
    EXPECT_EQ(drawable.size(), 31u) << "no more than 30 marks in a row";
    EXPECT_EQ(fonts.drawable("é́̀ Ab"), "é́̀ Ab") << "a few marks stay";
    // The marks may raise the top of the bitmap but must not push the letter down, so the lowest
    // ink is compared with that of the bare letter, to within one pixel.
    for (const Fonts::Face face : {kFace, Fonts::Face{Weight::Bold, 40}})
        EXPECT_NEAR(lowestInk(renderLine(fonts, face, fonts.line(fonts.drawable(column)))),
                    lowestInk(renderLine(fonts, face, fonts.line("ب"))), 1)
            << "the letter stays on its line, under its marks";

    const TextStyle style{.size = 30, .outline = 2};
    constexpr int kHeight = 40;
    // The second text has two columns and a Latin letter, so the limit must hold for each column
    // by itself and in a line of mixed direction.
    for (const std::string& text : {column, "a" + column + " " + column}) {
        const Bitmap bitmap = rasteriseText(fonts, text, style, 400, kHeight, 1);
        const TextLayout layout = layOutText(fonts, text, style, 400, kHeight, 1);
        // Ink may leave the box by one line height at most. With a line height of 36 the bitmap
        // must lie between rows -36 and 76.
        EXPECT_GE(bitmap.top, -layout.lineHeight());
        EXPECT_LE(bitmap.top + bitmap.height, kHeight + layout.lineHeight());
    }
    // Marks of real scripts reach no further than that, and are kept whole.
    const Bitmap thai = rasteriseText(fonts, "ญี่ปุ่น ที่นี่ ปิ่นโต", style, 400, kHeight, 1);
    // An empty top row shows that the stacked Thai vowels and tone marks were not cut off.
    for (int x = 0; x < thai.width; ++x) EXPECT_EQ(thai.at(x, 0).a, 0);
}

}  // namespace
}  // namespace tallowby
