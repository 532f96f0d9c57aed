#pragma once

#include "ui/graphics.h"

namespace tallowby {

/// Keeps an energy line current while it is shown: "7/10", and the countdown to the next refill.
class EnergyUpdateGameOver : public Behaviour {
public:
    /// The count may be null.
    EnergyUpdateGameOver(Node& node, Text* currentEnergyPlayerDetailsText, Text& energyTimeLeftText);

private:
    void onShow() override;
    void onFrame() override;
    void ApplesChanged();

    Text* currentEnergyPlayerDetailsText_;
    Text& energyTimeLeftText_;
};

}  // namespace tallowby
