/*
 * Turns a table of synthesised sounds into finished samples. Rendering filters out the lowest
 * frequencies, then wraps the tail of a loop round to its start, or trims and fades a sound that
 * plays once. The gain comes last, because the earlier steps change both loudness and peak.
 */
#include "soundgen/catalogue.h"

#include <algorithm>
#include <cmath>

#include "soundgen/dsp/envelopes.h"
#include "soundgen/dsp/filters.h"
#include "soundgen/effects/effects.h"
#include "soundgen/music/songs.h"

namespace tallowby::soundgen {
namespace {

constexpr Sound kSounds[] = {
    {"menu_music_0", menuMusic0, -23, Playback::Loop},
    {"menu_music_1", menuMusic1, -23, Playback::Loop},
    {"game_music", gameMusic, -25, Playback::Loop},
    {"cheer", cheer, -17},
    {"click_1", click1, -21},
    {"click_2", click2, -21},
    {"ball_hit", ballHit, -16},
    {"stumps", stumps, -16},
    {"caught", caught, -17},
    {"win", win, -14},
    {"lose", lose, -16},
    {"power_up", powerUp, -16},
    {"searching", searching, -21, Playback::Loop},
    {"search_complete", searchComplete, -16},
    {"energy_fill", energyFill, -17},
    {"miss", miss, -19},
    {"coin_drop", coinDrop, -19},
    {"popup_open", popupOpen, -19},
    {"rematch", rematch, -16},
    {"bat_upgrade", batUpgrade, -15},
    {"bag_open", bagOpen, -17},
    {"card_shoot", cardShoot, -19},
    {"card_rotate", cardRotate, -20},
    {"cards_appear", cardsAppear, -17},
    {"bag_unlock", bagUnlock, -18},
};

// Leaves room for the music to play underneath the loudest effect.
constexpr double kCeilingDb = -3;
constexpr double kInaudibleDb = -50;
constexpr double kRumbleHz = 35;
constexpr double kFadeInSeconds = 0.0005;
constexpr double kFadeOutShare = 0.15;

/// Cuts the tail where it can no longer be heard, and brings both ends to rest.
Signal trimmed(Signal signal) {
    // Relative to the sound's own peak: -50 dB is a factor of about 0.003, so a peak of 0.5 puts
    // the floor near 0.0016. Silence has a floor of 0 and loses nothing.
    const double floor = peak(signal) * fromDecibels(kInaudibleDb);
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
    return faded(signal, kFadeInSeconds, duration(signal) * kFadeOutShare);
}

Signal withoutRumble(const Signal& signal, Playback playback) {
    // The added 0.2 s catches the filter's ringing. A loop folds it back into its original length,
    // which keeps the beat intact.
    const Signal filtered = highPass(padded(signal, 0.2), kRumbleHz);
    return playback == Playback::Loop ? looped(filtered, signal.size()) : trimmed(filtered);
}

}  // namespace

std::span<const Sound> catalogue() {
    return kSounds;
}

Signal render(const Sound& sound) {
    const Signal signal = withoutRumble(sound.synthesise(), sound.playback);
    const double wanted = fromDecibels(sound.loudnessDb) / loudness(signal);
    // The lower gain wins, so a sound with sharp peaks may end up quieter than its table entry. At
    // loudness 0.1 and peak 0.8, a target of -16 dB wants a gain of 1.58, but the ceiling allows
    // only 0.88.
    return scaled(signal, std::min(wanted, fromDecibels(kCeilingDb) / peak(signal)));
}

}  // namespace tallowby::soundgen
