/*
 * Finds the largest font size, and the line breaks, at which a text fits a box. The text is split
 * into paragraphs once, then wrapped and measured again at each smaller size, as every width
 * depends on the size. Only when the smallest size still does not fit are lines dropped and cut
 * with an ellipsis.
 */
#include "engine/text/text_layout.h"

#include <cmath>
#include <utility>

#include "engine/text/shaping.h"
#include "platform/graphemes.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr float kLineSpacing = 1.2f;
constexpr float kSmallestShare = 0.55f;
constexpr float kShrinkStep = 0.94f;
constexpr std::string_view kEllipsis = "…";

std::vector<TextLine> wrap(Fonts& fonts, Fonts::Face face, const std::vector<std::string>& paragraphs,
                           int width) {
    std::vector<TextLine> lines;
    for (const std::string& paragraph : paragraphs) {
        TextLine line = fonts.line({});
        for (const std::string& word : split(paragraph, ' ')) {
            TextLine longer = fonts.line(line.text.empty() ? word : line.text + ' ' + word);
            // An empty line takes its word even if that is too wide, so a line may come out wider
            // than `width`; `fits` then turns it down, and a smaller size or `shorten` deals with
            // it.
            if (line.text.empty() || lineWidth(fonts, face, longer) <= width) {
                line = std::move(longer);
            } else {
                lines.push_back(std::exchange(line, fonts.line(word)));
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<TextLine> unwrapped(Fonts& fonts, const std::vector<std::string>& paragraphs) {
    std::vector<TextLine> lines;
    for (const std::string& paragraph : paragraphs) lines.push_back(fonts.line(paragraph));
    return lines;
}

/// A single character cannot be shortened, only made smaller.
bool isOneCharacter(const std::vector<std::string>& paragraphs) {
    return paragraphs.size() == 1 && graphemesOf(decodeUtf8(paragraphs[0])).size() == 1;
}

std::size_t linesThatFit(const TextLayout& layout, int height) {
    // No height means no limit, and a box lower than one line still gets one. At 20 pixels a line
    // is 24 high, so a height of 50 holds two.
    return height > 0 ? std::max(1, height / layout.lineHeight()) : layout.lines.size();
}

bool fits(Fonts& fonts, const TextLayout& layout, int width, int height) {
    return layout.lines.size() <= linesThatFit(layout, height) &&
           std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const TextLine& line) { return lineWidth(fonts, layout.face, line) <= width; });
}

// Takes characters off the end until the rest and the ellipsis fit. In UTF-8 the bytes after a
// character's first match 10xxxxxx, so those go first and then the lead byte. If nothing fits, the
// ellipsis stands alone.
void shorten(Fonts& fonts, Fonts::Face face, TextLine& line, int width) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::string text = line.text;
    TextLine shortened = fonts.line(text + std::string(kEllipsis));
    while (!text.empty() && lineWidth(fonts, face, shortened) > width) {
        while (continuesCharacter(text.back())) text.pop_back();
        text.pop_back();
        shortened = fonts.line(text + std::string(kEllipsis));
    }
    line = std::move(shortened);
}

void cutToFit(Fonts& fonts, TextLayout& layout, int width, int height) {
    // Must be worked out before the resize, which makes the counts equal. The last line kept then
    // gets an ellipsis even where it is narrow enough, to show that text is missing.
    const bool linesDropped = layout.lines.size() > linesThatFit(layout, height);
    if (linesDropped) layout.lines.resize(linesThatFit(layout, height));
    for (TextLine& line : layout.lines) {
        const bool endsEarly = linesDropped && &line == &layout.lines.back();
        if (endsEarly || lineWidth(fonts, layout.face, line) > width)
            shorten(fonts, layout.face, line, width);
    }
}

}  // namespace

int TextLayout::lineHeight() const {
    return static_cast<int>(std::lround(face.pixels * kLineSpacing));
}

TextLayout layOutText(Fonts& fonts, std::string_view text, const TextStyle& style, int width, int height,
                      float scale) {
    const std::vector<std::string> paragraphs = split(fonts.drawable(text), '\n');
    const int fullSize = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    const int smallest =
        isOneCharacter(paragraphs) ? 1 : std::max(1, static_cast<int>(fullSize * kSmallestShare));
    TextLayout layout{{style.weight, fullSize}, unwrapped(fonts, paragraphs)};
    // Without a width there is nothing to fit: the paragraphs stay whole at full size, whatever
    // the height.
    if (width <= 0) return layout;

    const int room = std::max(1, width - static_cast<int>(2 * style.outline * scale));
    while (true) {
        if (style.wrap) layout.lines = wrap(fonts, layout.face, paragraphs, room);
        if (fits(fonts, layout, room, height)) return layout;
        if (layout.face.pixels <= smallest) break;
        // Rounding down takes off at least one pixel a round, so the loop ends. From 20, with a
        // smallest size of 11, it tries 20, 18, 16, 15, 14, 13, 12 and 11.
        layout.face.pixels = std::max(smallest, static_cast<int>(layout.face.pixels * kShrinkStep));
    }
    cutToFit(fonts, layout, room, height);
    return layout;
}

}  // namespace tallowby
