/*
 * Searches a lower-cased copy of the message without its spaces, so "B a D" still matches "bad".
 * Detection runs one masking pass; masking repeats it until nothing is found, then carries the
 * stars back to the original text by position.
 */
#include "player/wallet/bad_words.h"

#include "platform/text.h"

namespace tallowby {
namespace {

constexpr char32_t kMask = U'*';

std::u32string squeezed(std::string_view text) {
    std::u32string letters = decodeUtf8(lowerCase(text));
    std::erase(letters, U' ');
    return letters;
}

/// Each pass masks one occurrence of each word, which decides between words that overlap.
bool maskOnce(std::u32string& letters, const std::vector<std::string>& censored) {
    bool found = false;
    for (const std::string& entry : censored) {
        const std::u32string word = squeezed(entry);
        // A search for "*" would find its own mask again on each pass, and the loop in
        // maskBadWords would never end.
        if (word.empty() || word.find(kMask) != word.npos) continue;
        const std::size_t at = letters.find(word);
        if (at == letters.npos) continue;
        letters.replace(at, word.size(), word.size(), kMask);
        found = true;
    }
    return found;
}

}  // namespace

bool containsBadWord(std::string_view message, const std::vector<std::string>& censored) {
    std::u32string letters = squeezed(message);
    return maskOnce(letters, censored);
}

std::string maskBadWords(std::string_view message, const std::vector<std::string>& censored) {
    std::u32string letters = squeezed(message);
    while (maskOnce(letters, censored)) {
    }

    std::u32string masked = decodeUtf8(message);
    std::size_t next = 0;
    for (char32_t& character : masked) {
        // Spaces have no counterpart in `letters`, so only other characters advance `next`;
        // lowerCase must therefore keep the character count. With "bad" censored, "b ad!" becomes
        // "* **!".
        if (character != U' ' && letters.at(next++) == kMask) character = kMask;
    }
    return encodeUtf8(masked);
}

}  // namespace tallowby
