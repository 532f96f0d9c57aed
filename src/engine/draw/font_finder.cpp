/*
 * Picks an installed font file for a character by asking fontconfig. The first question loads the
 * configuration and gathers the characters that the fonts cover, and later ones are turned down
 * early if theirs is not among them. Otherwise fileWith sorts the fonts by how well they match and
 * takes the first suitable one. Fontconfig objects made for one question are freed by the smart
 * pointers below, while the configuration and the character set live as long as the finder.
 */
#include "engine/draw/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

namespace tallowby {
namespace {

/// Debian's fonts for the scripts that Lato lacks, made to sit beside a sans-serif face.
constexpr std::string_view kPreferredFamily = "Noto Sans";

template <class Type, void (*Destroy)(Type*)>
struct Deleter {
    void operator()(Type* pointer) const { Destroy(pointer); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, Deleter<FcCharSet, FcCharSetDestroy>>;

Pattern question(FcConfig* config, char32_t character, bool colour) {
    Pattern pattern(FcPatternCreate());
    CharSet wanted(FcCharSetCreate());
    FcCharSetAddChar(wanted.get(), character);
    // The pattern keeps its own hold on the set, so wanted may be freed on return.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    if (colour) FcPatternAddBool(pattern.get(), FC_COLOR, FcTrue);
    // Fontconfig expects both substitutions before a sort: the first applies the configuration's
    // rules, such as what sans-serif stands for, and the second fills in defaults.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The set still belongs to the font's pattern and must not be destroyed here.
bool has(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

bool isColour(FcPattern* font) {
    FcBool colour = FcFalse;
    return FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour;
}

bool isPreferred(FcPattern* font) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return false;
    // A prefix match also takes the script families, such as Noto Sans Arabic, but not Noto Serif.
    return std::string_view(reinterpret_cast<const char*>(family)).starts_with(kPreferredFamily);
}

std::string fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

}  // namespace

FontFinder::~FontFinder() {
    if (everyCharacter_) FcCharSetDestroy(everyCharacter_);
    if (config_) FcConfigDestroy(config_);
}

std::string FontFinder::fileWith(char32_t character, bool colour) {
    if (!config_) {
        config_ = FcInitLoadConfigAndFonts();
        // The configuration is still null after a failed load, so the next question tries again.
        if (!config_) return {};
        const Pattern anyFont = question(config_, U' ', false);
        FcResult result = FcResultNoMatch;
        // Wanted only for the character set it fills in; the sorted fonts themselves are dropped
        // at once.
        const FontSet all(FcFontSort(config_, anyFont.get(), FcFalse, &everyCharacter_, &result));
    }
    if (!everyCharacter_ || !FcCharSetHasChar(everyCharacter_, character)) return {};
    const Pattern pattern = question(config_, character, colour);
    FcResult result = FcResultNoMatch;
    // Untrimmed, as trimming would leave out fonts that add no characters beyond those ranked
    // above them.
    const FontSet sorted(FcFontSort(config_, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return {};
    // In the configuration's order of preference; a sans-serif Noto face before any other, since
    // the configuration may rank a serif one or a font with a few borrowed letters first.
    FcPattern* chosen = nullptr;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        // The sort ranks fonts by the whole pattern, so a high place does not prove that a font
        // has the character or is in colour.
        if (!has(font, character) || (colour && !isColour(font))) continue;
        if (!chosen) chosen = font;
        // A colour font that got this far is taken at once, since the family preference is meant
        // for plain text.
        if (isPreferred(font) || colour) {
            chosen = font;
            break;
        }
    }
    // Asks again at most once, because the second question is not for colour.
    if (!chosen && colour) return fileWith(character, false);
    // The font belongs to sorted, so the path is copied out before that is freed.
    return chosen ? fileOf(chosen) : std::string();
}

}  // namespace tallowby
