#pragma once

#include "collection/looks/bat_details.h"
#include "collection/looks/bat_face.h"
#include "engine/particles.h"

namespace tallowby {

/// One bat of the collection screen. The whole tile is the button that selects it.
class BatTile : public Button {
public:
    static constexpr Vec2 kSize{236, 518};

    BatTile(const Place& place, int position);

    void present(const Bat& bat);
    void setSelected(bool selected);
    void celebrate();
    /// A small button on the card's edge; `row` counts from the top.
    Button& addDeveloperButton(std::string name, std::string label, int row);
    Button& upgradeButton() const { return details_.upgradeButton(); }

private:
    BatFace& cardImage;
    Text& status_;
    /// The bag that a locked bat is found in.
    Image& source_;
    BatDetails& details_;
    Node& selectedObject;
    Particles& upgradeBatParticle;
};

}  // namespace tallowby
