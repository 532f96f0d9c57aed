#pragma once

#include "menu/game_manager.h"

namespace tallowby {

class EnergyPopup;

/// The top bar's energy figures, and the refill popup behind them.
class MenuEnergy : public MenuComponent {
public:
    MenuEnergy(Node& root, GameManager& menu);

private:
    void onStart() override;
    void onFrame() override;
    void OnAmountChanged(int energy);
    void OnMaxEnergyChanged(int maxenergy);
    void Button_OpenEnergyFillPopup();

    EnergyPopup& energyFillPopup;
};

}  // namespace tallowby
