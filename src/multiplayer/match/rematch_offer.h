#pragma once

#include "multiplayer/match/match.h"

namespace tallowby {

class EnergyPopup;

/// The two ways off the result screen: a rematch, or home.
///
/// Each side pays and then asks. The one that asks second completes the agreement, and both pass
/// through the menu, which starts the next match with the other side batting first.
class RematchOffer : public Owner {
public:
    RematchOffer(Match& match, EnergyPopup& energyPopup);

    /// For half a minute, to a player who can pay.
    void open();
    void Button_MainMenu();

private:
    void RematchTimer(int secondsLeft);
    void Button_Rematch();
    Task EnergyMoveTransmission(int DecreaseEnergy);
    void Active_EnergyFillPopUp();
    void DeActive_EnergyFillPopUp();
    void ask();
    void withdraw();
    Task ChangeTheScreen();

    Match& match_;
    const RematchView& view_;
    EnergyPopup& energyPopup_;
    JobHandle offer_;
    JobHandle paying_;
};

}  // namespace tallowby
