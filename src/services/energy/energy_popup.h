#pragma once

#include "engine/actor.h"
#include "services/energy/energy_popup_view.h"

namespace tallowby {

/// The energy refill popup of every scene, with its two offers. Attach it to the node that is to
/// hold it: `root.attach<EnergyPopup>(EnergyPopupKind::Challenge)`. Its node is in layer `layer`.
/// What closing it leads to is the scene's business: listen to `closed`.
class EnergyPopup : public Behaviour {
public:
    EnergyPopup(Node& parent, EnergyPopupKind kind, int layer = 0);

    /// Shows and fills the popup, which then keeps its texts and buttons current by itself.
    void open();
    /// As its close button does: clicks, hides it and raises `closed`.
    void close();
    /// Without a sound or an event.
    void hide();
    bool isOpen() const { return view_.popup.isActive(); }
    Popup& popup() const { return view_.popup; }

    /// The Challenge's and the match's own notice that diamonds are short. The menu has the wallet's.
    bool isNotEnoughShown() const { return view_.notEnoughPopup.isShown(); }
    void Button_Cancel();

    Event<> closed;

private:
    void onFrame() override;
    void refresh();
    void Active_AdVideoButton();
    /// The click of a refill button, and whether the refill may go ahead.
    bool beginRefill() const;
    void Button_Get1Energy();
    void Open_NotEnoughPopup() { view_.notEnoughPopup.show(); }
    void Button_WatchAdVideo();
    /// The energy is earned even when the popup has gone with its scene.
    static void AddEnergyAfterWatchVideo(EnergyPopupKind kind, EnergyPopup* popup);
    void Button_RefillEnergy();
    void AddLifeButtonClicked(int amount);

    EnergyPopupKind kind_;
    EnergyPopupView view_;
    JobHandle videoRefresh_;
};

}  // namespace tallowby
