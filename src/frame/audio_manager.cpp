/*
 * Plays each clip through the source of its slot, and keeps the sources muted or audible as two
 * stored preferences say. flipSwitch writes a preference and then has the manager apply both
 * again, so a change reaches all slots at once.
 */
#include "frame/audio_manager.h"

#include "engine/app.h"

namespace tallowby {
namespace {

constexpr std::string_view MainMenuBGClips[] = {"menu_music_0", "menu_music_1"};

std::string pathOf(std::string_view clip) {
    return fmt::format("sounds/{}.wav", clip);
}

/// Both keys are stored in the inverted sense: 1 is off.
std::string_view keyOf(AudioSwitch which) {
    return which == AudioSwitch::Music ? "musicOn" : "soundOn";
}

}  // namespace

AudioManager::AudioManager(Node& node) : Behaviour(node) {
    // The sources must exist before applySwitches indexes them.
    for (int slot = 0; slot < kSlotCount; ++slot) gameSFX.emplace_back(slot);
    applySwitches();
}

void AudioManager::Play_MainMenuMusic() {
    loop(MenuMusic, app().decorRandom().pick(MainMenuBGClips));
}

void AudioManager::StopAllSounds() {
    for (AudioSource& source : gameSFX) source.stop();
}

void AudioManager::applySwitches() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots up to GameMusic follow the music switch and the rest follow the sound switch, so
        // the order of the enum matters here.
        gameSFX[slot].setMuted(!isSwitchedOn(slot <= GameMusic ? AudioSwitch::Music : AudioSwitch::Sound));
    }
}

void AudioManager::play(Slot slot, std::string_view clip) {
    gameSFX[slot].play(pathOf(clip));
}

void AudioManager::loop(Slot slot, std::string_view clip) {
    gameSFX[slot].play(pathOf(clip), true);
}

bool isSwitchedOn(AudioSwitch which) {
    return prefs().getInt(keyOf(which)) != 1;
}

void flipSwitch(AudioSwitch which) {
    prefs().setInt(keyOf(which), prefs().getInt(keyOf(which)) != 0 ? 0 : 1);
    AudioManager::instance().applySwitches();
}

}  // namespace tallowby
