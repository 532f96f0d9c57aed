#pragma once

#include <string>

namespace tallowby {

/// Asks the system's font configuration for an installed font that has a character. Set up on the
/// first question, so that text the game's own font covers costs nothing.
class FontFinder {
public:
    /// The file of a bold sans-serif font with the character, of a colour one when `colour` and one
    /// has it; empty when none has it.
    std::string fileWith(char32_t character, bool colour);
};

}  // namespace tallowby
