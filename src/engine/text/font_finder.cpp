#include "engine/text/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

namespace tallowby {
namespace {

/// Files of one package whose names begin and end so.
struct FileKind {
    std::string_view package;
    std::string_view prefix;
    std::string_view suffix;
};

/// Where Debian lists the files that each installed package brought, one path a line.
constexpr std::string_view kPackageLists = "/var/lib/dpkg/info/";
constexpr std::string_view kFontFolder = "/usr/share/fonts/";

/// The packages' fonts, most preferred first: Debian's sans-serif faces for the scripts that Lato
/// lacks, made to sit beside it and bold to match its weights; their lighter faces for the scripts
/// that have no bold one; the serif and other faces for the scripts that have no sans-serif one;
/// one font for Chinese, Japanese and Korean; colour emoji; and last, for the rare ideographs of the
/// extensions and the old kana that the others lack, a font that has them all. Within a kind, by name.
/// Each comes from a package that tools/install_packages.sh installs, and only its own files count,
/// so that another package's font in the same folder is never taken.
constexpr FileKind kOwnFonts[] = {
    {"fonts-noto-core", "NotoSans", "-Bold.ttf"},   {"fonts-noto-core", "NotoSans", "-Regular.ttf"},
    {"fonts-noto-core", "NotoSerif", "-Bold.ttf"},  {"fonts-noto-core", "NotoSerif", "-Regular.ttf"},
    {"fonts-noto-core", "Noto", "-Bold.ttf"},       {"fonts-noto-core", "Noto", "-Regular.ttf"},
    {"fonts-wqy-microhei", "wqy-microhei", ".ttc"}, {"fonts-noto-color-emoji", "NotoColorEmoji", ".ttf"},
    {"fonts-hanazono", "HanaMin", ".ttf"},
};

template <class Type, void (*Destroy)(Type*)>
struct Deleter {
    void operator()(Type* pointer) const { Destroy(pointer); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;
using Config = std::unique_ptr<FcConfig, Deleter<FcConfig, FcConfigDestroy>>;

std::vector<std::string> filesOf(const FileKind& kind) {
    std::vector<std::string> files;
    std::ifstream list(std::string(kPackageLists).append(kind.package).append(".list"));
    for (std::string path; std::getline(list, path);) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (path.starts_with(kFontFolder) && name.starts_with(kind.prefix) && name.ends_with(kind.suffix))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

bool isColour(FcPattern* font) {
    FcBool colour = FcFalse;
    return FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour;
}

/// A file of several fonts is opened at its first.
bool isFirstInFile(FcPattern* font) {
    int index = 0;
    return FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch || index == 0;
}

}  // namespace

FontFinder::~FontFinder() {
    if (listed_) FcFontSetDestroy(listed_);
}

std::vector<std::string> FontFinder::ownFiles() {
    std::vector<std::string> files;
    for (const FileKind& kind : kOwnFonts) {
        for (std::string& file : filesOf(kind)) {
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
        }
    }
    return files;
}

void FontFinder::load() {
    loaded_ = true;
    // The configuration's cache says what each font has without opening them all. Only the game's
    // own files are taken from it, in the game's order rather than the configuration's.
    const Config config(FcInitLoadConfigAndFonts());
    if (!config) return;
    const Pattern any(FcPatternCreate());
    const ObjectSet wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, FC_COLOR, nullptr));
    listed_ = FcFontList(config.get(), any.get(), wanted.get());
    if (!listed_) return;
    std::map<std::string, FcPattern*> byFile;
    for (int i = 0; i < listed_->nfont; ++i) {
        if (isFirstInFile(listed_->fonts[i])) byFile.emplace(fileOf(listed_->fonts[i]), listed_->fonts[i]);
    }
    for (const std::string& file : ownFiles()) {
        const auto listed = byFile.find(file);
        FcCharSet* characters = nullptr;
        if (listed == byFile.end() ||
            FcPatternGetCharSet(listed->second, FC_CHARSET, 0, &characters) != FcResultMatch)
            continue;
        fonts_.push_back({file, isColour(listed->second), characters});
    }
}

std::string FontFinder::fileWith(char32_t character, bool colour) {
    if (!loaded_) load();
    // Of the kind asked for if one has it, and else of the other.
    const Font* other = nullptr;
    for (const Font& font : fonts_) {
        if (!FcCharSetHasChar(font.characters, character)) continue;
        if (font.colour == colour) return font.file;
        if (!other) other = &font;
    }
    return other ? other->file : std::string();
}

}  // namespace tallowby
