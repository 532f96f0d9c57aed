/*
 * Guards the look of Latin text by hashing what rasteriseText draws and comparing the result with
 * stored values. Each case pairs a text with a style, a box and a scale. Its bitmap is reduced to
 * one 64-bit number, so a changed pixel, size or offset shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/text/text_raster.h"

namespace tallowby {
namespace {

struct LatinCase {
    const char* text;
    TextStyle style;
    int width;
    int height;
    float scale;
};

// The order matters: the test compares case i with stored fingerprint i, so a new case needs its
// value at the same place.
const std::vector<LatinCase>& latinCases() {
    static const std::vector<LatinCase> cases = {
        {"Virat Kohli", {.size = 28}, 300, 40, 1},
        {"PLAY NOW", {.size = 44, .outline = 3, .drop = 2, .weight = Weight::Black}, 400, 70, 1.5f},
        {"Émile Öberg, Zoë & José",
         {.size = 24, .weight = Weight::Bold, .align = Align::Left},
         500,
         40,
         0.8f},
        {"Best Score : 120",
         {.size = 30, .color = rgb(0xffd54a), .fade = rgb(0xff8a00), .outline = 2},
         360,
         50,
         1.25f},
        {"Tap anywhere while the ball is in the lights. Hit it in the gold for a boundary!",
         {.size = 26, .weight = Weight::Bold, .wrap = true},
         420,
         90,
         1},
        {"A name far too long to fit in this small box",
         {.size = 30, .weight = Weight::BlackItalic},
         160,
         40,
         1},
    };
    return cases;
}

std::uint64_t fingerprintOf(const Bitmap& bitmap) {
    // This is 64-bit FNV-1a: each byte is XORed in before the multiplication. Taking the bytes by
    // shifts, lowest first, gives the same hash whatever the machine's byte order.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (value >> (8 * i)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    // Without these four, equal pixels in a bitmap of another shape or place would hash the same.
    // A negative offset wraps in the cast, -1 becoming 0xffffffff.
    for (const int value : {bitmap.width, bitmap.height, bitmap.left, bitmap.top})
        add(static_cast<std::uint32_t>(value));
    for (const Color pixel : bitmap.pixels) add(pixel.argb());
    return hash;
}

/// Each line's fingerprint as the game drew it before text had a folder of its own and fonts of the
/// game's choosing: Latin text is set in Lato alone, and must not move by a pixel.
TEST(LatinText, IsDrawnPixelForPixelAsBefore) {
    constexpr std::uint64_t kBefore[] = {
        0x95188d49f3d6fe57ull, 0xcfe21b101648998dull, 0x3891d83a882f7d66ull,
        0xe978dc38357ed1adull, 0xed52ea82b5a1a618ull, 0xa1d48ccc90030bb5ull,
    };
    Fonts fonts;
    // Stops here if the lists differ in length, before the loop could index past the end of the
    // cases.
    ASSERT_EQ(latinCases().size(), std::size(kBefore));
    for (std::size_t i = 0; i < std::size(kBefore); ++i) {
        const LatinCase& line = latinCases()[i];
        const Bitmap drawn = rasteriseText(fonts, line.text, line.style, line.width, line.height, line.scale);
        EXPECT_EQ(fingerprintOf(drawn), kBefore[i]) << line.text;
    }
}

}  // namespace
}  // namespace tallowby
