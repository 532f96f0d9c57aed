#pragma once

#include "collection/screen/bat_tile.h"

namespace tallowby {

class BatsNGlovesSystem;

/// Runs one tile of the collection screen. It keeps no copy of its bat, only the bat's position in
/// the catalogue.
class BatsDataManager : public Behaviour {
public:
    BatsDataManager(Node& node, BatTile& tile, BatsNGlovesSystem& screen, int position);

    const Bat& bat() const;
    /// Unlocks the bat if its cards suffice, and draws it.
    void AssignValue_Bats();
    void draw() { tile_.present(bat()); }
    void setSelected(bool selected) { tile_.setSelected(selected); }

private:
    void UpgradeBat();
    void SelectBat();
    /// A developer's aid: one more card for this bat.
    void AddCard();
    void addDeveloperButtons();

    BatTile& tile_;
    BatsNGlovesSystem& screen_;
    int position_;
};

}  // namespace tallowby
