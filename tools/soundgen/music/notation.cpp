/*
 * Turns written music into timed notes, then into sound. Text is parsed into notes placed by step
 * number, and the tempo converts steps to seconds when an instrument plays them.
 */
#include "soundgen/music/notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tallowby::soundgen {

double pitch(std::string_view name) {
    // A letter's index is its distance in semitones above C; the dots hold the places of the
    // sharps.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (name.size() != (sharp ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8') {
        throw std::invalid_argument("not a note: " + std::string(name));
    }
    // "F#5" gives 5 * 12 + 5 + 1 = 66, nine semitones above A4 at 57, so about 740 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(kSemitones.find(name[0])) + sharp;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Phrase parsePhrase(std::string_view text) {
    Phrase phrase;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        const int steps = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        std::istringstream names(word.substr(0, colon));
        for (std::string name; std::getline(names, name, '+');) {
            // A rest adds no note, but its steps still move the phrase on.
            if (name != "-") phrase.notes.push_back({pitch(name), phrase.steps, steps});
        }
        phrase.steps += steps;
    }
    return phrase;
}

Signal play(Instrument instrument, const Phrase& phrase, Tempo tempo) {
    Signal mix;
    for (const Note& note : phrase.notes) {
        const double start = tempo.at(note.step);
        // The length is the gap between two swung times. With a swing of 0.2, a one-step note
        // lasts 1.2 steps from an even step and 0.8 from an odd one.
        add(mix, instrument(note.hz, tempo.at(note.step + note.steps) - start), start);
    }
    return mix;
}

Signal play(Instrument instrument, std::string_view text, double stepSeconds) {
    return play(instrument, parsePhrase(text), Tempo{stepSeconds});
}

}  // namespace tallowby::soundgen
