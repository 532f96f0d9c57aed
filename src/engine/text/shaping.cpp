#include "engine/text/shaping.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/colour_glyphs.h"
#include "engine/text/glyph_stamp.h"
#include "engine/text/run_extents.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

/// The heavy weights of Lato are drawn outlined, which would close their narrow spaces.
std::vector<TextRun> spaced(Weight weight, const std::vector<TextRun>& runs) {
    std::vector<TextRun> widened = runs;
    if (weight == Weight::Bold) return widened;
    for (TextRun& run : widened) {
        if (run.font == Fonts::kLato) std::replace(run.text.begin(), run.text.end(), U' ', U'\u2005');
    }
    return widened;
}

int runWidth(Fonts& fonts, const TextRun& run, Fonts::Face face) {
    int measured = 0;
    const std::string text = encodeUtf8(run.text);
    TTF_SizeUTF8(fonts.shaping(run, {face.weight, face.pixels}), text.c_str(), &measured, nullptr);
    return static_cast<int>(std::lround(measured * fonts.scaleOf(run.font, face)));
}

Bitmap renderRun(Fonts& fonts, const TextRun& run, Fonts::Face face) {
    const std::string text = encodeUtf8(run.text);
    Bitmap drawn = Bitmap::take(TTF_RenderUTF8_Blended(fonts.shaping(run, face), text.c_str(), kWhite));
    if (!fonts.isFixedSize(run.font)) return drawn;
    // Outlines are for shapes, so a picture font is drawn plain, shrunk, and widened for its outline.
    const Bitmap picture = shrunk(drawn, fonts.scaleOf(run.font, face));
    return face.outline > 0 ? widened(picture, face.outline) : picture;
}

/// How far SDL_ttf lowered the run's baseline in its bitmap, for glyphs that reach above the font's
/// line, as many marks stacked on one letter do. Lato's text stays where it has always been drawn.
int loweredBy(Fonts& fonts, const TextRun& run, Fonts::Face face, const Bitmap& drawn) {
    const int overflow = drawn.height - fonts.lineHeightOf(run, face);
    if (overflow <= 0 || run.font == Fonts::kLato || fonts.isFixedSize(run.font)) return 0;
    const int above = heightAboveBaseline(fonts.fileOf(run.font, face.weight), face.pixels, run) -
                      fonts.ascentOf(run, face);
    return std::clamp(above, 0, overflow);
}

struct Piece {
    Bitmap glyphs;
    int left;
    int top;
    bool colour;
};

std::vector<Piece> piecesOf(Fonts& fonts, Fonts::Face face, const TextLine& line) {
    std::vector<Piece> pieces;
    const int lineAscent = fonts.ascent({face.weight, face.pixels});
    int left = 0;
    for (const TextRun& run : spaced(face.weight, line.runs)) {
        // SDL_ttf draws nothing for a run of no width, such as a lone joiner.
        const int advance = runWidth(fonts, run, face);
        if (advance > 0) {
            Bitmap drawn = renderRun(fonts, run, face);
            const int top = lineAscent - fonts.ascentOf(run, face) - loweredBy(fonts, run, face, drawn);
            pieces.push_back({std::move(drawn), left, top, fonts.isFixedSize(run.font)});
        }
        left += advance;
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.glyphs.pixels.empty(); });
    return pieces;
}

}  // namespace

bool GlyphLine::inColour(int x) const {
    return std::any_of(colourColumns.begin(), colourColumns.end(),
                       [x](const auto& columns) { return x >= columns.first && x < columns.second; });
}

int lineWidth(Fonts& fonts, Fonts::Face face, const TextLine& line) {
    int measured = 0;
    if (line.text.empty()) return 0;
    for (const TextRun& run : spaced(face.weight, line.runs)) measured += runWidth(fonts, run, face);
    return measured;
}

int caretX(Fonts& fonts, Fonts::Face face, const TextLine& line, std::size_t characters) {
    if (characters == 0 || line.text.empty()) return 0;
    // The caret follows the last character before it, on the side where that one's run goes on.
    const std::size_t last = characters - 1;
    int left = 0;
    for (const TextRun& run : spaced(face.weight, line.runs)) {
        const int advance = runWidth(fonts, run, face);
        if (last >= run.start && last < run.start + run.text.size()) {
            TextRun before = run;
            before.text.resize(last + 1 - run.start);
            const int passed = runWidth(fonts, before, face);
            return run.rightToLeft ? left + advance - passed : left + passed;
        }
        left += advance;
    }
    return left;
}

GlyphLine renderLine(Fonts& fonts, Fonts::Face face, const TextLine& line) {
    std::vector<Piece> pieces = piecesOf(fonts, face, line);
    if (pieces.empty()) return {};
    if (pieces.size() == 1 && !pieces.front().colour) {
        pieces.front().glyphs.top = pieces.front().top;
        return {std::move(pieces.front().glyphs), {}};
    }
    int top = pieces.front().top, bottom = top, right = 0;
    for (const Piece& piece : pieces) {
        top = std::min(top, piece.top);
        bottom = std::max(bottom, piece.top + piece.glyphs.height);
        right = std::max(right, piece.left + piece.glyphs.width);
    }
    GlyphLine rendered{Bitmap(right, bottom - top, {255, 255, 255, 0}), {}};
    rendered.glyphs.top = top;
    const auto ownColour = [](int, int, Color glyph) { return glyph.withAlpha(1); };
    for (Piece& piece : pieces) {
        piece.glyphs.top = 0;
        stamp(rendered.glyphs, piece.glyphs, piece.left, piece.top - top, ownColour);
        if (piece.colour) rendered.colourColumns.emplace_back(piece.left, piece.left + piece.glyphs.width);
    }
    return rendered;
}

}  // namespace tallowby
