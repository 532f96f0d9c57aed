#pragma once

#include <array>
#include <string>

#include "collection/bats/bat.h"
#include "collection/looks/meter.h"
#include "ui/button.h"

namespace tallowby {

/// What a screen calls the parts of a BatDetails.
struct BatDetailsNames {
    std::string cardCount = "cardCountText";
    std::string cardBar = "cardCounterSlider";
    /// Sixes, stump guard and catch guard.
    std::array<std::string, 3> statBars{"sixNFourSlider", "reduceStumpHitsSlider", "reduceCatchesSlider"};
    std::array<std::string, 3> previewBars{"sixNFourUpgradeSlider", "reduceStumpHitsUpgradeSlider",
                                           "reduceCatchesUpgradeSlider"};
    std::string price = "upgradeButtonCoinValueText";
    /// Empty for a screen that offers no upgrade.
    std::string upgradeButton{};
};

/// A bat's level, cards, three stats and upgrade button, or while it is locked where to find it.
/// Everything is drawn in proportion to its width; leave out the button's row by making it shorter.
class BatDetails : public Node {
public:
    static constexpr Vec2 kSize{220, 208};
    static constexpr float kHeightWithoutButton = 150;

    BatDetails(const Place& place, const BatDetailsNames& names);

    /// The bars take that many seconds to get to their values.
    void present(const Bat& bat, double seconds = 0);
    /// In place of the bat's own, until the next present().
    void setUnlockText(std::string text) { unlockCardText.setText(std::move(text)); }
    Button& upgradeButton() const { return upgradeButton_; }

private:
    struct StatRow {
        Meter* meter;
        Text* value;
    };

    /// A place measured from the top centre, in the units of kSize.
    Place spot(Vec2 at, Vec2 size, std::string name = {}) const;
    TextStyle letters(float size) const { return theme::kLabel.sized(size * zoom_); }
    StatRow addStat(int row, const BatDetailsNames& names);
    void presentCards(const Bat& bat, double seconds);
    void presentStats(const Bat& bat, double seconds);
    bool offersUpgrade(const Bat& bat) const { return !upgradeButton_.name().empty() && bat.canUpgrade(); }

    float zoom_;
    Meter& cardCounterSlider;
    Text& cardCountText;
    Panel& levelShowObject;
    Text& batLevelText;
    Image& lockLevelObject;
    Node& staticsObject;
    std::array<StatRow, 3> stats_;
    Text& unlockCardText;
    Button& upgradeButton_;
    Text& priceText;
};

}  // namespace tallowby
