#include "services/energy/energy_popup.h"

#include "frame/audio_manager.h"

namespace tallowby {

EnergyPopup::EnergyPopup(Node& parent, EnergyPopupKind kind, int layer)
    : Behaviour(parent), kind_(kind), view_(parent, kind, layer) {
    listen(view_.popup.closeButton().clicked, [this] { close(); });
}

void EnergyPopup::open() {
    view_.popup.show();
}

void EnergyPopup::close() {
    playClick();
    hide();
    closed.raise();
}

void EnergyPopup::Button_Cancel() {
    playClick();
    view_.notEnoughPopup.hide();
}

void EnergyPopup::onFrame() {}

}  // namespace tallowby
