#pragma once

#include <string>
#include <vector>

struct _FcCharSet;
struct _FcFontSet;

namespace tallowby {

/// Finds, among the game's own fonts, the first that has a character. Those are the files of the
/// font packages that the game installs, in the game's order of preference; a font that came with
/// anything else is never used, so that a name is drawn the same on every machine. Set up on the
/// first question, so that text the game's main font covers costs nothing.
class FontFinder {
public:
    FontFinder() = default;
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    /// The file of the first of the game's fonts with the character, of a colour one when `colour`
    /// and one has it; empty when none has it.
    std::string fileWith(char32_t character, bool colour);

    /// The game's fonts that the machine has, in the order in which they are preferred.
    static std::vector<std::string> ownFiles();

private:
    struct Font {
        std::string file;
        bool colour;
        /// Held by `listed_`.
        _FcCharSet* characters;
    };

    void load();

    bool loaded_ = false;
    /// The machine's fonts as its font configuration lists them, which keeps what each has.
    _FcFontSet* listed_ = nullptr;
    std::vector<Font> fonts_;
};

}  // namespace tallowby
