#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "soundgen/music/notation.h"

namespace tallowby::soundgen {

/// One bar's harmony, as note names.
struct Chord {
    std::string_view root;     ///< The bass note.
    std::string_view voicing;  ///< The notes above it, such as "E4+G4+C5".
};

/// Builds a loop part by part over a run of chords, one a bar.
///
/// A pattern has a character for each eighth note and repeats to the end of the loop; "." is silence, and
/// "_" holds the note before it.
class Band {
public:
    using Drum = Signal (*)(std::uint32_t seed);

    Band(double beatsPerMinute, double swing, std::vector<Chord> chords);

    /// Throws std::invalid_argument unless the tune fills whole bars inside the loop.
    void melody(Instrument instrument, double gain, int firstBar, std::string_view tune);

    /// "x" plays the bar's chord; "0", "1" and "2" play one of its notes.
    void chords(Instrument instrument, double gain, std::string_view pattern);

    /// "1", "5" and "8" play the root, the fifth and the octave.
    void bassLine(double gain, std::string_view pattern);

    /// "X" is an accent and "x" a lighter stroke.
    void drum(Drum drum, double gain, std::string_view pattern);

    double seconds() const { return tempo_.at(steps()); }

    /// The parts so far, as a seamless loop.
    Signal loop() const;

private:
    using Fingering = std::vector<double> (*)(const Chord& chord, char symbol);

    int steps() const;
    Phrase accompaniment(std::string_view pattern, Fingering fingering) const;

    Tempo tempo_;
    std::vector<Chord> chords_;
    Signal mix_;
};

}  // namespace tallowby::soundgen
