/*
 * Finds censored words after reducing both the message and the words to lower-case spelling
 * characters, so that separators cannot split a word. Masking is done in that reduced string, and
 * maskBadWords then carries the stars back to the characters they came from.
 */
#include "frame/bad_words.h"

#include "platform/text.h"

namespace tallowby {
namespace {

constexpr char32_t kMask = U'*';

std::u32string spelling(std::string_view text, SpellingRule spells) {
    std::u32string letters = decodeUtf8(lowerCase(text));
    std::erase_if(letters, [spells](char32_t character) { return !spells(character); });
    return letters;
}

/// Each pass masks one occurrence of each word, which decides between words that overlap.
bool maskOnce(std::u32string& letters, const std::vector<std::string>& censored, SpellingRule spells) {
    bool found = false;
    for (const std::string& entry : censored) {
        const std::u32string word = spelling(entry, spells);
        // An empty word would be found in any text, and one with a star could match its own mask,
        // so the loop in maskBadWords might never end.
        if (word.empty() || entry.find('*') != entry.npos) continue;
        const std::size_t at = letters.find(word);
        if (at == letters.npos) continue;
        letters.replace(at, word.size(), word.size(), kMask);
        found = true;
    }
    return found;
}

}  // namespace

bool containsBadWord(std::string_view message, const std::vector<std::string>& censored,
                     SpellingRule spells) {
    std::u32string letters = spelling(message, spells);
    return maskOnce(letters, censored, spells);
}

std::string maskBadWords(std::string_view message, const std::vector<std::string>& censored,
                         SpellingRule spells) {
    std::u32string letters = spelling(message, spells);
    while (maskOnce(letters, censored, spells)) {
    }

    // Lower-casing must keep the number of characters, since both strings are read with the same
    // index.
    const std::u32string lower = decodeUtf8(lowerCase(message));
    std::u32string masked = decodeUtf8(message);
    std::size_t next = 0;
    for (std::size_t i = 0; i < masked.size(); ++i) {
        // The second index advances only on spelling characters, which keeps it in step with the
        // reduced string. If only letters spell, the hyphens of "D-u-c-k" stay and the result is
        // "*-*-*-*".
        if (spells(lower.at(i)) && letters.at(next++) == kMask) masked[i] = kMask;
    }
    return encodeUtf8(masked);
}

}  // namespace tallowby
