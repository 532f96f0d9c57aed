/*
 * Mixes a piece from melody, chord, bass and drum parts over a run of chords, one to a bar. The
 * parts sit on a shared grid of eighth notes and add into one mix, so they can be given in any
 * order. Chord and bass patterns expand the same way and differ in the function that picks pitches
 * for a symbol.
 */
#include "soundgen/music/band.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "soundgen/dsp/random.h"
#include "soundgen/dsp/reverb.h"

namespace tallowby::soundgen {
namespace {

constexpr int kStepsPerBeat = 2;
// An even count keeps bar starts, and the end of the loop, on steps that swing does not delay.
constexpr int kStepsPerBar = 8;
constexpr double kLightStroke = 0.5;

std::vector<double> chordNotes(const Chord& chord, char symbol) {
    std::vector<double> notes;
    for (const Note& note : parsePhrase(chord.voicing).notes) notes.push_back(note.hz);
    if (symbol == 'x') return notes;
    // A digit indexes the voicing from its first note: "2" in "C4+E4+G4" gives G4. An index past
    // the last note throws std::out_of_range.
    return {notes.at(symbol - '0')};
}

std::vector<double> bassNote(const Chord& chord, char symbol) {
    // The fifth is 1.5 times the root, a pure ratio: C2 at 65.4 Hz gives 98.1.
    return {pitch(chord.root) * (symbol == '8' ? 2 : symbol == '5' ? 1.5 : 1)};
}

}  // namespace

Band::Band(double beatsPerMinute, double swing, std::vector<Chord> chords)
    : tempo_{60 / beatsPerMinute / kStepsPerBeat, swing}, chords_(std::move(chords)) {}

void Band::melody(Instrument instrument, double gain, int firstBar, std::string_view tune) {
    const Phrase phrase = parsePhrase(tune);
    const int firstStep = firstBar * kStepsPerBar;
    if (phrase.steps % kStepsPerBar != 0 || firstStep + phrase.steps > steps()) {
        throw std::invalid_argument("this tune does not fit its bars: " + std::string(tune));
    }
    add(mix_, play(instrument, phrase, tempo_), tempo_.at(firstStep), gain);
}

void Band::chords(Instrument instrument, double gain, std::string_view pattern) {
    add(mix_, play(instrument, accompaniment(pattern, chordNotes), tempo_), 0, gain);
}

void Band::bassLine(double gain, std::string_view pattern) {
    add(mix_, play(bass, accompaniment(pattern, bassNote), tempo_), 0, gain);
}

void Band::drum(Drum drum, double gain, std::string_view pattern) {
    // The seed is the pattern's length, so a part gets the same accents on each run.
    Random touch(pattern.size());
    for (int step = 0; step < steps(); ++step) {
        const char symbol = pattern[step % pattern.size()];
        if (symbol == '.') continue;
        const double force = (symbol == 'X' ? 1 : kLightStroke) * touch.between(0.85, 1);
        // The step number is the drum's seed, so repeats of the pattern do not reuse one identical
        // stroke.
        add(mix_, drum(step), tempo_.at(step), gain * force);
    }
}

Signal Band::loop() const {
    return looped(inRoom(mix_, kHall), samplesIn(seconds()));
}

int Band::steps() const {
    return static_cast<int>(chords_.size()) * kStepsPerBar;
}

Phrase Band::accompaniment(std::string_view pattern, Fingering fingering) const {
    Phrase phrase{{}, steps()};
    for (int step = 0; step < steps(); ++step) {
        const std::size_t index = step % pattern.size();
        if (pattern[index] == '.' || pattern[index] == '_') continue;
        // A hold ends at the first character other than "_" or at the pattern's end, never running
        // into the repeat. In "1__15_8." the first note lasts three steps.
        const std::size_t end = std::min(pattern.find_first_not_of('_', index + 1), pattern.size());
        for (double hz : fingering(chords_[step / kStepsPerBar], pattern[index])) {
            phrase.notes.push_back({hz, step, static_cast<int>(end - index)});
        }
    }
    return phrase;
}

}  // namespace tallowby::soundgen
