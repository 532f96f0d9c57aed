/*
 * Draws a picture from a seed: a hash of it picks the inked cells of a mirrored grid and the
 * ground colour, and the pixels are then wrapped by hand as a palette PNG.
 */
#include "server/site/picture.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/codecs.h"

namespace tallowby::server {
namespace {

using namespace std::string_literals;

constexpr int kCells = 5;
constexpr int kCellPixels = 28;
/// Wide enough for the pattern to survive a round frame.
constexpr int kMarginPixels = 30;
// 5 * 28 + 2 * 30 = 200 pixels a side.
constexpr int kPixels = kCells * kCellPixels + 2 * kMarginPixels;
constexpr int kMirroredColumns = (kCells + 1) / 2;
// Three of the five columns are drawn freely and the others mirror them, which takes 15 bits.
constexpr int kPatternBits = kCells * kMirroredColumns;

constexpr std::uint32_t kInk = 0xfff6e0;
constexpr auto kGrounds = std::to_array<std::uint32_t>(
    {0xe5484d, 0xf07f1a, 0xc99700, 0x2fa552, 0x12a5a0, 0x2b8be8, 0x7257e0, 0xd6409f});

bool isInked(std::uint32_t pattern, int x, int y) {
    if (std::min(x, y) < kMarginPixels || std::max(x, y) >= kPixels - kMarginPixels) return false;
    const int row = (y - kMarginPixels) / kCellPixels;
    // Folds the right half onto the left: x = 169 becomes 30 and so falls in column 0, just as x =
    // 30 does.
    const int column = (std::min(x, kPixels - 1 - x) - kMarginPixels) / kCellPixels;
    return ((pattern >> (row * kMirroredColumns + column)) & 1) != 0;
}

std::string bigEndian(std::uint32_t value, int bytes = 4) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> (8 * bytes));
    return text;
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type too, as PNG requires.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32Of(type + data));
}

}  // namespace

std::string pictureFor(std::string_view seed) {
    const std::uint32_t pattern = crc32Of(sha1Hex(seed));
    // The bits above the 15 used for cells choose the colour, so it does not depend on the
    // pattern.
    const std::uint32_t ground = kGrounds[(pattern >> kPatternBits) % kGrounds.size()];

    std::string rows;
    for (int y = 0; y < kPixels; ++y) {
        rows += '\0';  // This row is not filtered.
        for (int x = 0; x < kPixels; ++x) rows += static_cast<char>(isInked(pattern, x, y));
    }

    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    const std::string eightBitPalette = "\x08\x03\0\0\0"s;
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(kPixels) + bigEndian(kPixels) + eightBitPalette) +
           chunk("PLTE", bigEndian(ground, 3) + bigEndian(kInk, 3)) + chunk("IDAT", zipText(rows)) +
           chunk("IEND", "");
}

}  // namespace tallowby::server
