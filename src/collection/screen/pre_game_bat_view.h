#pragma once

#include "collection/looks/bat_details.h"
#include "collection/looks/bat_face.h"
#include "collection/looks/palette.h"

namespace tallowby {

/// The selected bat on the pre-game panel, and the energy that flies to the Play button.
struct PreGameBatView {
    PreGameBatView(Node& batArea, Button& play);

    void present(const Bat& bat) const;
    /// Sends the energy from that node to the button, which stays lit although it is spent.
    JobHandle flyEnergy(const Node& source, double seconds, Callback landed) const;

    Button& playButton;
    Panel& sheet;
    palette::Rays& rays;
    BatFace& cardImage;
    BatDetails& details;
    Image& darkEnergyObj;
    /// Rests on its dark twin, hidden.
    Image& energyObj;
};

}  // namespace tallowby
