#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text.h"

namespace tallowby {
namespace {

constexpr std::string_view kFolder = "/usr/share/fonts/truetype/lato/";
constexpr std::size_t kMostOpenFaces = 48;
constexpr std::size_t kLongestText = 600;
constexpr char32_t kMissingMark = U'•';
/// As the stream-safe text format allows: enough for any letter of a real script, and short of a
/// column of marks that would reach far out of its line.
constexpr int kMostMarksInARow = 30;
/// Sizes at which a font is opened to tell whether it has outlines, or pictures at one size only.
constexpr int kProbeSize = 16;
constexpr Fonts::Face kProbe{Weight::Bold, kProbeSize};
/// Emoji come after the other planes' symbols; below them a symbol is drawn as text unless a
/// variation selector asks for its emoji.
constexpr char32_t kFirstEmoji = 0x1F000;
constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kAsText = 0xFE0E;

std::string_view latoOf(Weight weight) {
    if (weight == Weight::Bold) return "Lato-Bold.ttf";
    return weight == Weight::Black ? "Lato-Black.ttf" : "Lato-BlackItalic.ttf";
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) == 0; });
}

bool wantsColour(std::u32string_view line, std::size_t index) {
    const char32_t next = index + 1 < line.size() ? line[index + 1] : 0;
    return next == kAsEmoji || (line[index] >= kFirstEmoji && next != kAsText);
}

/// Without the marks past the most that one letter may carry.
void limitMarks(std::u32string& characters) {
    int inARow = 0;
    std::erase_if(characters, [&inARow](char32_t character) {
        inARow = isNonStarter(character) ? inARow + 1 : 0;
        return inARow > kMostMarksInARow;
    });
}

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

Fonts::~Fonts() {
    closeAll();
    TTF_Quit();
}

void Fonts::closeAll() {
    for (const auto& [face, font] : open_) TTF_CloseFont(font);
    open_.clear();
}

std::string Fonts::fileOf(int font, Weight weight) const {
    if (font == kLato) return std::string(kFolder).append(latoOf(weight));
    return fallbacks_.at(font - 1).file;
}

bool Fonts::isFixedSize(int font) const {
    return font != kLato && fallbacks_.at(font - 1).fixedSize;
}

TTF_Font* Fonts::open(int font, Face face) {
    // Lato has a file for each weight; the other scripts' fonts are drawn bold, and a font of one
    // size comes at that size whatever is asked.
    if (font != kLato) face.weight = Weight::Bold;
    if (isFixedSize(font)) face = kProbe;
    if (const auto opened = open_.find({font, face}); opened != open_.end()) return opened->second;
    if (open_.size() >= kMostOpenFaces) closeAll();
    const std::string path = fileOf(font, face.weight);
    TTF_Font* opened = TTF_OpenFont(path.c_str(), face.pixels);
    if (!opened) throw std::runtime_error("cannot open the font " + path);
    // Unhinted letters keep their shape at every window size, and line up with their outlines.
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    TTF_SetFontOutline(opened, face.outline);
    return open_[{font, face}] = opened;
}

TTF_Font* Fonts::shaping(const TextRun& run, Face face) {
    TTF_Font* font = open(run.font, face);
    TTF_SetFontScriptName(font, run.script.c_str());
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

bool Fonts::has(int font, char32_t character) {
    return TTF_GlyphIsProvided32(open(font, kProbe), character) != 0;
}

float Fonts::scaleOf(int font, Face face) {
    if (!isFixedSize(font)) return 1;
    const Face lato{face.weight, face.pixels};
    return static_cast<float>(TTF_FontHeight(open(kLato, lato))) / TTF_FontHeight(open(font, lato));
}

int Fonts::ascent(Face face) {
    return TTF_FontAscent(open(kLato, face));
}

int Fonts::ascentOf(const TextRun& run, Face face) {
    const float ascent = static_cast<float>(TTF_FontAscent(open(run.font, {face.weight, face.pixels})));
    return static_cast<int>(std::lround(ascent * scaleOf(run.font, face)));
}

int Fonts::lineHeightOf(const TextRun& run, Face face) {
    return TTF_FontHeight(open(run.font, face));
}

int Fonts::found(const std::string& file) {
    for (std::size_t i = 0; i < fallbacks_.size(); ++i) {
        if (fallbacks_[i].file == file) return static_cast<int>(i) + 1;
    }
    // SDL_ttf picks a picture font's size by its number in the font, so two sizes give one height.
    TTF_Font* small = TTF_OpenFont(file.c_str(), kProbeSize);
    TTF_Font* large = TTF_OpenFont(file.c_str(), 2 * kProbeSize);
    const bool usable = small && large;
    const bool fixedSize = usable && TTF_FontHeight(small) == TTF_FontHeight(large);
    if (small) TTF_CloseFont(small);
    if (large) TTF_CloseFont(large);
    if (!usable) return kNone;
    fallbacks_.push_back({file, fixedSize});
    return static_cast<int>(fallbacks_.size());
}

int Fonts::fontFor(char32_t character, bool colour) {
    const auto known = fontOfCharacter_.find({character, colour});
    if (known != fontOfCharacter_.end()) return known->second;
    // The first of the list that has it, whatever was drawn before: a name looks the same on every
    // screen. The list puts each script's own font before the others that have its letters.
    int font = kNone;
    if (!colour && has(kLato, character)) {
        font = kLato;
    } else if (const std::string file = finder_.fileWith(character, colour); !file.empty()) {
        font = found(file);
    }
    if (font == kNone && colour) font = fontFor(character, false);
    return fontOfCharacter_[{character, colour}] = font;
}

int Fonts::chooseFont(std::u32string_view line, std::size_t index, int previous) {
    const char32_t character = line[index];
    if (previous != kNone && belongsToPrevious(character)) return previous;
    const bool colour = wantsColour(line, index);
    // Spaces, digits and punctuation stay in the font of the letters around them, if it has them;
    // in an emoji's font only emoji and their modifiers do.
    const bool staysInRun = previous != kNone && takesNeighbouringScript(character) && !colour &&
                            (!isFixedSize(previous) || character >= kFirstEmoji);
    if (staysInRun && has(previous, character)) return previous;
    const int font = fontFor(character, colour);
    return font == kNone ? kLato : font;
}

TextLine Fonts::line(std::string text) {
    if (isAscii(text)) {
        std::u32string characters = decodeUtf8(text);
        return {std::move(text), {{std::move(characters), kLato, "Latn", false, 0}}};
    }
    std::vector<TextRun> runs =
        visualRuns(decodeUtf8(text), [this](std::u32string_view characters, std::size_t index, int previous) {
            return chooseFont(characters, index, previous);
        });
    return {std::move(text), std::move(runs)};
}

std::string Fonts::drawable(std::string_view text) {
    std::u32string characters = decodeUtf8(text.substr(0, kLongestText));
    limitMarks(characters);
    for (char32_t& character : characters) {
        const bool plain = character == U'\n' || (character >= U' ' && character <= U'~');
        if (plain) continue;
        if (isControlCharacter(character)) {
            character = U' ';
        } else if (!belongsToPrevious(character) && fontFor(character, false) == kNone) {
            character = kMissingMark;
        }
    }
    return encodeUtf8(characters);
}

}  // namespace tallowby
