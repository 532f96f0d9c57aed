#include "engine/text/text_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_stamp.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"

namespace tallowby {
namespace {

/// As shares of the font size. This baseline puts capitals and digits in the middle of their line.
constexpr float kCapitalHeight = 0.72f;
constexpr float kBaseline = 0.95f;
/// How far past the margin, in shares of a line, the marks of other scripts may reach above and
/// below their line, where the box has room: enough for stacked vowels and tones, and what reaches
/// further is cut off.
constexpr float kMostOverreach = 0.5f;

int alignedOffset(Align align, int room) {
    return align == Align::Left ? 0 : align == Align::Right ? room : room / 2;
}

/// The style's strokes in pixels, at the size the text was laid out in.
struct Strokes {
    int outline;
    int drop;
    /// Around the block of lines, for the strokes and for letters that overreach their advance.
    int margin;
};

Strokes strokesOf(const TextStyle& style, const TextLayout& layout) {
    const float perUnit = layout.face.pixels / style.size;
    const int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * perUnit))) : 0;
    const int drop = static_cast<int>(std::lround(style.drop * perUnit));
    return {outline, drop, outline + drop + layout.face.pixels / 4 + 1};
}

struct RenderedLine {
    GlyphLine fill;
    GlyphLine stroke;
    int width;
};

std::vector<RenderedLine> renderLines(Fonts& fonts, const TextLayout& layout, int outline) {
    std::vector<RenderedLine> rendered;
    for (const TextLine& line : layout.lines) {
        const Fonts::Face stroked{layout.face.weight, layout.face.pixels, outline};
        rendered.push_back({renderLine(fonts, layout.face, line),
                            outline > 0 ? renderLine(fonts, stroked, line) : GlyphLine{},
                            lineWidth(fonts, layout.face, line)});
    }
    return rendered;
}

/// The whole lines of the block, and the room above and below them that letters of other scripts
/// take, up to what a line may reach.
struct Block {
    int width = 0;
    int height = 0;
    int above = 0;
    int below = 0;
};

Block blockOf(const std::vector<RenderedLine>& rendered, const TextLayout& layout, const Strokes& strokes,
              int firstTop) {
    Block block;
    block.height = layout.lineHeight() * static_cast<int>(rendered.size());
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        block.width = std::max(block.width, rendered[i].width);
        const int lineTop = firstTop + static_cast<int>(i) * layout.lineHeight();
        for (const auto& [glyphs, widening] : {std::pair{&rendered[i].fill.glyphs, 0},
                                               std::pair{&rendered[i].stroke.glyphs, strokes.outline}}) {
            if (glyphs->pixels.empty()) continue;
            const int top = lineTop + glyphs->top - widening;
            block.above = std::max(block.above, -top);
            block.below = std::max(block.below,
                                   top + glyphs->height + strokes.drop - block.height - 2 * strokes.margin);
        }
    }
    const int most = static_cast<int>(std::lround(kMostOverreach * layout.lineHeight()));
    block.above = std::min(block.above, most);
    block.below = std::min(block.below, most);
    return block;
}

/// What reaches beyond the lines' margin may take only the room left in the box, so that a column of
/// marks never runs into what lies above or below it: the row beside it, a picture, the screen's edge.
void keepWithinBox(Block& block, const Strokes& strokes, int boxHeight) {
    const int roomAbove = (boxHeight - block.height - strokes.drop) / 2 - strokes.margin;
    const int roomBelow = boxHeight - roomAbove - block.height - 2 * strokes.margin;
    block.above = std::clamp(block.above, 0, std::max(0, roomAbove));
    block.below = std::clamp(block.below, 0, std::max(0, roomBelow));
}

/// Clears what lies beyond the box and beyond the lines, in the margin that is kept for strokes and
/// for what overreaches sideways: a column of marks stops at the edge of the box, and a line in a box
/// lower than itself still shows whole, as its letters and their strokes stay well within it.
void clearOutsideTheBox(Bitmap& bitmap, const Block& block, int linesTop, int boxHeight, Color clear) {
    const int firstRow = std::min(0, bitmap.top + linesTop);
    const int endRow = std::max(boxHeight, bitmap.top + linesTop + block.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = bitmap.top + y;
        if (row >= firstRow && row < endRow) continue;
        for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = clear;
    }
}

/// Draws one line's glyphs, with its outline and drop shadow, its top left there.
struct LinePainter {
    const TextStyle& style;
    const Strokes& strokes;
    /// From a line's top to its baseline, and the height of its capitals, for the fade.
    int ascent;
    float capitalHeight;

    void paint(Bitmap& bitmap, const RenderedLine& line, int left, int top) const {
        const auto outlineColor = [this](int, int, Color) { return style.outlineColor; };
        if (strokes.outline > 0) {
            const Bitmap& stroke = line.stroke.glyphs;
            const int outline = strokes.outline;
            if (strokes.drop > 0)
                stamp(bitmap, stroke, left - outline, top - outline + strokes.drop, outlineColor);
            stamp(bitmap, stroke, left - outline, top - outline, outlineColor);
        }
        const Bitmap& fill = line.fill.glyphs;
        if (strokes.drop > 0) stamp(bitmap, fill, left, top + strokes.drop, outlineColor);
        const auto fillColor = [this, &line, fillTop = fill.top](int x, int y, Color glyph) {
            if (line.fill.inColour(x)) return glyph.withAlpha(1);
            const float share = 1 - static_cast<float>(ascent - (fillTop + y)) / capitalHeight;
            return style.fade == kClear ? style.color : blend(style.color, style.fade, share);
        };
        stamp(bitmap, fill, left, top, fillColor);
    }
};

}  // namespace

Bitmap rasteriseText(Fonts& fonts, std::string_view text, const TextStyle& style, int width, int height,
                     float scale) {
    const TextLayout layout = layOutText(fonts, text, style, width, height, scale);
    const Strokes strokes = strokesOf(style, layout);
    const std::vector<RenderedLine> rendered = renderLines(fonts, layout, strokes.outline);
    // Letters of other scripts may reach further above and below Lato's line than the margin does.
    const int ascent = fonts.ascent(layout.face);
    const int firstTop =
        strokes.margin + static_cast<int>(std::lround(kBaseline * layout.face.pixels)) - ascent;
    Block block = blockOf(rendered, layout, strokes, firstTop);
    keepWithinBox(block, strokes, height);

    const Color edge = strokes.outline > 0 ? style.outlineColor : style.color;
    Bitmap bitmap(block.width + 2 * strokes.margin,
                  block.height + 2 * strokes.margin + block.above + block.below, edge.withAlpha(0));
    bitmap.left = alignedOffset(style.align, width - block.width - 2 * strokes.outline) + strokes.outline -
                  strokes.margin;
    bitmap.top = (height - block.height - strokes.drop) / 2 - strokes.margin - block.above;

    const LinePainter painter{style, strokes, ascent, kCapitalHeight * layout.face.pixels};
    int top = firstTop + block.above;
    for (const RenderedLine& line : rendered) {
        const int left = strokes.margin + alignedOffset(style.align, block.width - line.width);
        painter.paint(bitmap, line, left, top);
        top += layout.lineHeight();
    }
    clearOutsideTheBox(bitmap, block, firstTop + block.above, height, edge.withAlpha(0));
    return bitmap;
}

}  // namespace tallowby
