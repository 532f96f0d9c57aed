/*
 * Ties the two rows of a SwitchesView to the audio switches they stand for.
 */
#pragma once

#include "frame/audio_manager.h"
#include "frame/settings/settings_view.h"

namespace tallowby {

/// The music and sound switches of a settings panel.
class SoundOnOffManager : public Behaviour {
public:
    SoundOnOffManager(Node& node, const SwitchesView& view);

    void musicOnOff();
    void soundOnOff();
    // Flips nothing, in spite of the name: it brings the look and the audio in line with the
    // switch.
    void toggleMusicButton() { apply(view_.music, AudioSwitch::Music); }
    void toggleSoundButton() { apply(view_.sound, AudioSwitch::Sound); }

private:
    void onShow() override;
    static void apply(const SwitchView& view, AudioSwitch which);

    // A copy, since the panels pass in a temporary.
    SwitchesView view_;
};

}  // namespace tallowby
