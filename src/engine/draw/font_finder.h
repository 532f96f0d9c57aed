#pragma once

#include <string>

struct _FcCharSet;
struct _FcConfig;

namespace tallowby {

/// Asks the system's font configuration for an installed font that has a character. Set up on the
/// first question, so that text the game's own font covers costs nothing.
class FontFinder {
public:
    FontFinder() = default;
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    /// The file of a bold sans-serif font with the character, of a colour one when `colour` and one
    /// has it; empty when none has it.
    std::string fileWith(char32_t character, bool colour);

private:
    /// A configuration of its own, which ends with it, as two games may run in one process.
    _FcConfig* config_ = nullptr;
    /// Every character that some installed font has, so that asking for any other costs nothing.
    _FcCharSet* everyCharacter_ = nullptr;
};

}  // namespace tallowby
