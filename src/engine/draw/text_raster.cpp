/*
 * Turns a string into one bitmap with its outline, drop and colour fade. The layout settles the
 * lines and the font size, each line is rendered as letters and, if wanted, as a wider stroke, and
 * their extents decide the size of the bitmap. The lines are then stamped into it from the top
 * down. The bitmap's left and top place it relative to the text's rectangle, which its margins may
 * overstep.
 */
#include "engine/draw/text_raster.h"

#include "engine/draw/text_layout.h"

namespace tallowby {
namespace {

/// As shares of the font size. This baseline puts capitals and digits in the middle of their line.
constexpr float kCapitalHeight = 0.72f;
constexpr float kBaseline = 0.95f;

int alignedOffset(Align align, int room) {
    return align == Align::Left ? 0 : align == Align::Right ? room : room / 2;
}

/// Lays the glyphs over the target, each pixel in the colour that `colorAt` gives its column, row
/// and own colour.
template <class ColorAt>
void stamp(Bitmap& target, const Bitmap& glyphs, int left, int top, ColorAt colorAt) {
    // Only the glyphs' top is added here; callers give the final left. The loops skip whatever
    // falls outside the target.
    top += glyphs.top;
    for (int y = std::max(0, -top); y < std::min(glyphs.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyphs.width, target.width - left); ++x) {
            const Color glyph = glyphs.at(x, y);
            Color& pixel = target.at(left + x, top + y);
            if (glyph.a > 0) pixel = over(colorAt(x, y, glyph), glyph.a / 255.f, pixel);
        }
    }
}

// The stroke is larger than the fill by the outline on each side, so it is stamped that much
// further left and up. Without an outline it stays empty.
struct RenderedLine {
    Fonts::Line fill;
    Fonts::Line stroke;
};

}  // namespace

Bitmap rasteriseText(Fonts& fonts, std::string_view text, const TextStyle& style, int width, int height,
                     float scale) {
    const TextLayout layout = layOutText(fonts, text, style, width, height, scale);
    // This follows the size the layout settled on, so text that shrank to fit gets a thinner
    // outline and a shorter drop. At size 28 and 42 pixels, an outline of 2 becomes 3 pixels.
    const float perUnit = layout.face.pixels / style.size;
    const int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * perUnit))) : 0;
    const int drop = static_cast<int>(std::lround(style.drop * perUnit));
    const int margin = outline + drop + layout.face.pixels / 4 + 1;
    const int blockHeight = layout.lineHeight() * static_cast<int>(layout.lines.size());
    int blockWidth = 0;
    for (const std::string& line : layout.lines)
        blockWidth = std::max(blockWidth, fonts.width(layout.face, line));

    std::vector<RenderedLine> rendered;
    for (const std::string& line : layout.lines) {
        rendered.push_back({fonts.render(layout.face, line),
                            outline > 0
                                ? fonts.render({layout.face.weight, layout.face.pixels, outline}, line)
                                : Fonts::Line{}});
    }
    // Letters of other scripts may reach further above and below Lato's line than the margin does.
    const int ascent = fonts.ascent(layout.face);
    const int firstTop = margin + static_cast<int>(std::lround(kBaseline * layout.face.pixels)) - ascent;
    int above = 0, below = 0;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const int lineTop = firstTop + static_cast<int>(i) * layout.lineHeight();
        for (const auto& [glyphs, widening] :
             {std::pair{&rendered[i].fill.glyphs, 0}, std::pair{&rendered[i].stroke.glyphs, outline}}) {
            if (glyphs->pixels.empty()) continue;
            // A glyph whose top would land on row -5 asks for five more rows above. The stroke
            // begins higher by the outline, hence the widening.
            above = std::max(above, -(lineTop + glyphs->top - widening));
            below = std::max(
                below, lineTop + glyphs->top - widening + glyphs->height + drop - blockHeight - 2 * margin);
        }
    }

    // The clear pixels carry the colour of the letters' edge, so that scaling the bitmap with a
    // filter does not draw another colour into it.
    const Color edge = outline > 0 ? style.outlineColor : style.color;
    Bitmap bitmap(blockWidth + 2 * margin, blockHeight + 2 * margin + above + below, edge.withAlpha(0));
    // With no width the room is negative, which puts the text about the rectangle's origin:
    // centred letters 100 wide with an outline of 2 start at -104 / 2 + 2 = -50.
    bitmap.left = alignedOffset(style.align, width - blockWidth - 2 * outline) + outline - margin;
    // The rows added above are taken off again, so tall letters do not push the text down.
    bitmap.top = (height - blockHeight - drop) / 2 - margin - above;

    const auto outlineColor = [&](int, int, Color) { return style.outlineColor; };
    const auto fillColor = [&](const Fonts::Line& line, int lineTop) {
        return [&line, &style, &layout, lineTop, ascent](int x, int y, Color glyph) {
            // Glyphs with colours of their own keep them. Alpha is made full because stamp()
            // already applies the glyph's own as coverage, and it would otherwise count twice.
            if (line.inColour(x)) return glyph.withAlpha(1);
            const int row = lineTop + y;
            // The share is 0 at the top of the capitals and 1 on the baseline. At 50 pixels
            // capitals are 36 high, so with an ascent of 48 row 12 gives 0, row 30 a half and row
            // 48 gives 1.
            const float share = 1 - static_cast<float>(ascent - row) / (kCapitalHeight * layout.face.pixels);
            return style.fade == kClear ? style.color : blend(style.color, style.fade, share);
        };
    };
    int top = firstTop + above;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Fonts::Line& fill = rendered[i].fill;
        const int left =
            margin + alignedOffset(style.align, blockWidth - fonts.width(layout.face, layout.lines[i]));
        // Each line is painted from back to front: the dropped outline, the outline, the dropped
        // letters, and the letters last.
        if (outline > 0) {
            const Bitmap& stroke = rendered[i].stroke.glyphs;
            if (drop > 0) stamp(bitmap, stroke, left - outline, top - outline + drop, outlineColor);
            stamp(bitmap, stroke, left - outline, top - outline, outlineColor);
        }
        if (drop > 0) stamp(bitmap, fill.glyphs, left, top + drop, outlineColor);
        // stamp() counts rows from the top of the glyphs, and their own top turns these into rows
        // of the line for the fade.
        stamp(bitmap, fill.glyphs, left, top, fillColor(fill, fill.glyphs.top));
        top += layout.lineHeight();
    }
    return bitmap;
}

}  // namespace tallowby
