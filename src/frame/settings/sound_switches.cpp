/*
 * Flips an audio switch when its row is clicked, then redraws the row. The looks are read back
 * from the switch itself, both on show and after a flip, so they hold no state of their own.
 */
#include "frame/settings/sound_switches.h"

namespace tallowby {

SoundOnOffManager::SoundOnOffManager(Node& node, const SwitchesView& view) : Behaviour(node), view_(view) {
    listen(view_.music.button.clicked, [this] { musicOnOff(); });
    listen(view_.sound.button.clicked, [this] { soundOnOff(); });
}

void SoundOnOffManager::onShow() {
    toggleMusicButton();
    toggleSoundButton();
}

void SoundOnOffManager::musicOnOff() {
    flipSwitch(AudioSwitch::Music);
    toggleMusicButton();
}

void SoundOnOffManager::soundOnOff() {
    flipSwitch(AudioSwitch::Sound);
    toggleSoundButton();
}

void SoundOnOffManager::apply(const SwitchView& view, AudioSwitch which) {
    view.on.setActive(isSwitchedOn(which));
    view.off.setActive(!isSwitchedOn(which));
    // Showing the panel comes through here as well, so it also reapplies the switches to the
    // audio.
    AudioManager::instance().applySwitches();
}

}  // namespace tallowby
