/*
 * Scores three looping pieces as text and has a band mix them. Each piece lists one chord per bar,
 * which fixes its length, then lays tunes over chosen bars and repeats short patterns beneath
 * them. A tune whose steps do not fill whole bars, or that runs past the last chord, throws when
 * the piece is rendered.
 */
#include "soundgen/music/songs.h"

#include "soundgen/music/band.h"
#include "soundgen/voices/crowd.h"
#include "soundgen/voices/percussion.h"

namespace tallowby::soundgen {
namespace {

// Voiced close together, so that each note moves only a little from one chord to the next.
constexpr Chord kC{"C2", "C4+E4+G4"};
constexpr Chord kD{"D2", "A3+D4+F#4"};
constexpr Chord kEm{"E2", "B3+E4+G4"};
constexpr Chord kF{"F2", "C4+F4+A4"};
constexpr Chord kG{"G2", "B3+D4+G4"};
// From kC to this chord just the top note moves, G4 to A4. Voicings here have three notes, which
// is what the pattern digits 0 to 2 rely on.
constexpr Chord kAm{"A2", "C4+E4+A4"};

}  // namespace

Signal menuMusic0() {
    // Each bar must add up to eight steps. The parser skips bar lines and the band checks the
    // total alone, so a long bar balanced by a short one would pass unnoticed.
    constexpr std::string_view kVerse =
        "E5 G5:2 E5 G5 A5 G5:2 | D5 G5:2 D5 B4:2 D5:2 | C5 E5:2 C5 E5 G5 A5:2 | A5:2 F5 D5 C5:3 - | "
        "E5 G5:2 E5 G5 A5 G5:2 | D5 G5:2 A5 B5:2 G5:2 | A5:2 C6:2 A5 G5 F5:2 | G5:4 - D5 E5 G5";
    constexpr std::string_view kChorus =
        "A5:3 A5 C6:2 A5:2 | B5:3 A5 G5:2 D5:2 | G5:3 G5 B5:2 G5:2 | A5:3 G5 E5:2 C5:2 | "
        "F5 A5:2 F5 C5:2 F5:2 | G5 B5:2 G5 D5:2 G5 F5 | E5:2 G5 E5 C5:4 | -:4 G4 B4 D5:2";

    // Sixteen chords make 128 steps of 60 / 128 / 2 seconds, a loop of 30 seconds. The verse
    // covers bars 0 to 7 and the chorus bars 8 to 15.
    Band band(128, 0.14, {kC, kG, kAm, kF, kC, kG, kF, kG, kF, kG, kEm, kAm, kF, kG, kC, kG});
    band.melody(steelPan, 0.9, 0, kVerse);
    band.melody(steelPan, 0.7, 8, kChorus);
    band.melody(flute, 0.2, 8, kChorus);
    band.chords(electricPiano, 0.24, ".x.x..x.");
    band.chords(strings, 0.08, "x_______");
    band.bassLine(0.5, "1__15_8.");
    band.drum(dholBass, 0.55, "X..xX...X..xX.x.");
    // At 32 characters this pattern spans four bars, so its busy ending comes round as a fill
    // every fourth bar.
    band.drum(dholTreble, 0.34, "..X..xX...X..xXx..X..xX...XxXxXX");
    band.drum(shaker, 0.15, "xX");
    return band.loop();
}

Signal menuMusic1() {
    constexpr std::string_view kRiff =
        "G4 G4 B4 D5 D5:2 B4 D5 | G5:2 D5 E5 D5:2 B4:2 | C5 C5 E5 G5 G5:2 E5 C5 | D5:2 A4 B4 A4:2 D5:2 | "
        "G4 G4 B4 D5 D5:2 B4 D5 | G5:2 E5 G5 B5:2 G5:2 | G5 G5 E5 D5 C5:2 E5:2 | D5:4 - A4 D5 F#5";
    constexpr std::string_view kAnswer =
        "G5:3 F#5 E5:2 B4:2 | E5:3 D5 C5:2 E5:2 | D5:3 B4 G4:2 B4:2 | A4:4 -:2 A4 B4 | "
        "C5:2 E5:2 G5:3 E5 | F#5:2 D5:2 A5:3 F#5 | G5:6 -:2";

    Band band(156, 0.3, {kG, kG, kC, kD, kG, kEm, kC, kD, kEm, kC, kG, kD, kC, kD, kG, kD});
    band.melody(pluck, 1.1, 0, kRiff);
    band.melody(brass, 0.45, 8, kAnswer);
    // The brass answer is seven bars long, from bar 8 to bar 14. This riff fills bar 15, whose D
    // chord leads back to the opening G.
    band.melody(pluck, 1.1, 15, "D5 D5 A4 D5 F#5:2 D5 A4");
    band.chords(electricPiano, 0.22, "..x...x.");
    band.chords(marimba, 0.14, "0.2.1.2.");
    band.bassLine(0.48, "1__.5_1.");
    band.drum(dholBass, 0.6, "X....xX.");
    band.drum(dholTreble, 0.32, "XxXxX..xXxXxX..xXxXxX..xXxXXXXXX");
    band.drum(clap, 0.26, "....X...");
    band.drum(shaker, 0.13, "Xx");
    return band.loop();
}

Signal gameMusic() {
    constexpr std::string_view kCalls =
        "E5:2 G5 E5 C5:4 | -:6 G4 C5 | A4:2 C5 F5 A5:4 | G5:4 -:4 | "
        "E5:2 A5 E5 C5:4 | -:6 A4 C5 | E5:2 G5 E5 C5:4 | D5:4 -:4 | "
        "A5:3 G5 F5:2 C5:2 | E5:4 -:4 | F5:3 E5 C5:2 A4:2 | B4:2 D5:2 -:4";

    Band band(116, 0.2, {kC, kAm, kF, kG, kAm, kF, kC, kG, kF, kC, kF, kG});
    band.melody(marimba, 0.6, 0, kCalls);
    band.chords(electricPiano, 0.16, "...x__..");
    band.chords(strings, 0.08, "x_______");
    band.bassLine(0.42, "1__1..5.");
    band.drum(dholBass, 0.45, "X...x...X..xx...");
    band.drum(dholTreble, 0.2, "..x...X...x..xXx");
    band.drum(shaker, 0.1, ".X.x");

    Signal loop = band.loop();
    // The murmur joins after the band's loop is finished, so it gets none of the hall. It is made
    // to the band's exact length so that both wrap at the same moment.
    add(loop, crowdMurmur(band.seconds()), 0, 0.17);
    return loop;
}

}  // namespace tallowby::soundgen
