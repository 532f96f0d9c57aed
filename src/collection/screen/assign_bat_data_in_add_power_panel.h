#pragma once

#include "collection/screen/pre_game_bat_view.h"

namespace tallowby {

/// The pre-game panel's share of the collection: it shows the selected bat, and takes a Challenge's
/// energy when Play is pressed.
class AssignBatDataInAddPowerPanel : public Behaviour {
public:
    /// The energy flies from `energySource` to the button.
    AssignBatDataInAddPowerPanel(Node& batArea, Button& playButton, Node& energySource);

    /// The energy has been paid and has landed.
    Event<> Button_Play_Challenge;

private:
    void onShow() override;
    void onHide() override { StopTranslateEnergy(); }
    void TranslateEnergy();
    void StopTranslateEnergy();

    PreGameBatView view_;
    Node& energySource_;
    JobHandle flight_;
};

}  // namespace tallowby
