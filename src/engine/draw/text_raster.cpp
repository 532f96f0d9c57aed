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

template <class ColorOfRow>
void stamp(Bitmap& target, const Bitmap& glyphs, int left, int top, ColorOfRow colorOfRow) {
    for (int y = std::max(0, -top); y < std::min(glyphs.height, target.height - top); ++y) {
        const Color color = colorOfRow(y);
        for (int x = std::max(0, -left); x < std::min(glyphs.width, target.width - left); ++x) {
            const int coverage = glyphs.at(x, y).a;
            Color& pixel = target.at(left + x, top + y);
            if (coverage > 0) pixel = over(color, coverage / 255.f, pixel);
        }
    }
}

}  // namespace

Bitmap rasteriseText(Fonts& fonts, std::string_view text, const TextStyle& style, int width, int height,
                     float scale) {
    const TextLayout layout = layOutText(fonts, text, style, width, height, scale);
    const float perUnit = layout.face.pixels / style.size;
    const int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * perUnit))) : 0;
    const int drop = static_cast<int>(std::lround(style.drop * perUnit));
    const int margin = outline + drop + layout.face.pixels / 4 + 1;
    const int blockHeight = layout.lineHeight() * static_cast<int>(layout.lines.size());
    int blockWidth = 0;
    for (const std::string& line : layout.lines)
        blockWidth = std::max(blockWidth, fonts.width(layout.face, line));

    const Color edge = outline > 0 ? style.outlineColor : style.color;
    Bitmap bitmap(blockWidth + 2 * margin, blockHeight + 2 * margin, edge.withAlpha(0));
    bitmap.left = alignedOffset(style.align, width - blockWidth - 2 * outline) + outline - margin;
    bitmap.top = (height - blockHeight - drop) / 2 - margin;

    const int ascent = fonts.ascent(layout.face);
    const auto outlineColor = [&](int) { return style.outlineColor; };
    const auto fillColor = [&](int row) {
        const float share = 1 - static_cast<float>(ascent - row) / (kCapitalHeight * layout.face.pixels);
        return style.fade == kClear ? style.color : blend(style.color, style.fade, share);
    };
    int top = margin + static_cast<int>(std::lround(kBaseline * layout.face.pixels)) - ascent;
    for (const std::string& line : layout.lines) {
        const int left = margin + alignedOffset(style.align, blockWidth - fonts.width(layout.face, line));
        const Bitmap fill = fonts.render(layout.face, line);
        if (outline > 0) {
            const Bitmap stroke = fonts.render({layout.face.weight, layout.face.pixels, outline}, line);
            if (drop > 0) stamp(bitmap, stroke, left - outline, top - outline + drop, outlineColor);
            stamp(bitmap, stroke, left - outline, top - outline, outlineColor);
        }
        if (drop > 0) stamp(bitmap, fill, left, top + drop, outlineColor);
        stamp(bitmap, fill, left, top, fillColor);
        top += layout.lineHeight();
    }
    return bitmap;
}

}  // namespace tallowby
