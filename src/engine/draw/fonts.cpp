/*
 * Opens Lato faces through SDL_ttf as they are needed, and measures and renders single lines with
 * them. Text from outside goes through drawable first, which bounds its length and replaces what
 * the font cannot show. width, ascent and render then share the cache behind open, whose key
 * includes size and outline, so an opened font never has its settings changed.
 */
#include "engine/draw/fonts.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/text.h"

namespace tallowby {
namespace {

constexpr std::string_view kFolder = "/usr/share/fonts/truetype/lato/";
constexpr std::size_t kMostOpenFaces = 24;
constexpr std::size_t kLongestText = 600;
constexpr char32_t kMissingMark = U'•';

std::string_view fileOf(Weight weight) {
    if (weight == Weight::Bold) return "Lato-Bold.ttf";
    return weight == Weight::Black ? "Lato-Black.ttf" : "Lato-BlackItalic.ttf";
}

/// The heavy weights are drawn outlined, which would close their narrow spaces.
std::string spaced(Weight weight, const std::string& line) {
    // Both width and render go through this, so a line measures as wide as it is drawn.
    return weight == Weight::Bold ? line : replaceAll(line, " ", "\u2005");
}

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts must be closed while SDL_ttf is still running.
    closeAll();
    TTF_Quit();
}

void Fonts::closeAll() {
    for (const auto& [face, font] : open_) TTF_CloseFont(font);
    open_.clear();
}

TTF_Font* Fonts::open(Face face) {
    if (const auto found = open_.find(face); found != open_.end()) return found->second;
    // When the cache is full, all its fonts are closed at once, so a pointer from open must not be
    // kept across another call to it.
    if (open_.size() >= kMostOpenFaces) closeAll();
    const std::string path = std::string(kFolder).append(fileOf(face.weight));
    TTF_Font* font = TTF_OpenFont(path.c_str(), face.pixels);
    // Throws before anything is stored, so the cache holds only fonts that opened.
    if (!font) throw std::runtime_error("cannot open the font " + path);
    // Unhinted letters keep their shape at every window size, and line up with their outlines.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontOutline(font, face.outline);
    return open_[face] = font;
}

std::string Fonts::drawable(std::string_view text) {
    // The limit counts bytes, so letters of two bytes each are cut after 300.
    std::u32string characters = decodeUtf8(text.substr(0, kLongestText));
    for (char32_t& character : characters) {
        // Line breaks and printable ASCII pass without a look at the font.
        const bool plain = character == U'\n' || (character >= U' ' && character <= U'~');
        if (plain) continue;
        // A tab, for one, becomes a blank.
        if (character < U' ') {
            character = U' ';
        } else if (!TTF_GlyphIsProvided32(open({Weight::Black, 16}), character)) {
            character = kMissingMark;
        }
    }
    return encodeUtf8(characters);
}

int Fonts::width(Face face, const std::string& line) {
    int measured = 0;
    // An empty line keeps the width 0 without opening a font.
    if (!line.empty()) TTF_SizeUTF8(open(face), spaced(face.weight, line).c_str(), &measured, nullptr);
    return measured;
}

int Fonts::ascent(Face face) {
    return TTF_FontAscent(open(face));
}

Bitmap Fonts::render(Face face, const std::string& line) {
    if (line.empty()) return {};
    // take frees the surface, and gives an empty bitmap if rendering returned null. White letters
    // can later be given any colour by multiplying.
    return Bitmap::take(
        TTF_RenderUTF8_Blended(open(face), spaced(face.weight, line).c_str(), {255, 255, 255, 255}));
}

}  // namespace tallowby
