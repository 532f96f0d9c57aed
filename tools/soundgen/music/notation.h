#pragma once

#include <string_view>
#include <vector>

#include "soundgen/voices/instruments.h"

namespace tallowby::soundgen {

// Music is written as words with spaces between them. "F#5" is a note one step long, "F#5:3" lasts three
// steps, "C4+E4+G4:2" is a chord and "-:2" a rest. A bar line, "|", is only for the reader.

struct Note {
    double hz;
    int step;
    int steps;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

struct Tempo {
    double stepSeconds;
    double swing = 0;  ///< How late every second step falls, as a share of a step.

    double at(int step) const { return (step + (step % 2) * swing) * stepSeconds; }
};

/// The frequency of a note such as "A4". Throws std::invalid_argument for anything else.
double pitch(std::string_view name);

Phrase parsePhrase(std::string_view text);

Signal play(Instrument instrument, const Phrase& phrase, Tempo tempo);

/// Plays the text in straight time.
Signal play(Instrument instrument, std::string_view text, double stepSeconds);

}  // namespace tallowby::soundgen
