#pragma once

#include <vector>

#include "collection/screen/collection_view.h"
#include "engine/registry.h"

namespace tallowby {

/// The bats' positions in the order they are shown: the selected one, those with the cards for an
/// upgrade, the other unlocked ones (each group latest first), and last the locked ones.
std::vector<int> displayOrder(const std::vector<Bat>& bats, int selectedBatId);

/// The collection screen, where bats are unlocked, upgraded and selected. It fills its panel.
class BatsNGlovesSystem : public Behaviour, public Singleton<BatsNGlovesSystem> {
public:
    explicit BatsNGlovesSystem(Node& panel);

    Button& backButton() const { return view_.frame.backButton(); }

private:
    void onShow() override;
    void AssignValue_Bats();
    void ArragePosition();
    void UnlockCard(int position);
    void UpgradeBat(int position);
    void SelectBat(int position);

    CollectionView view_;
};

}  // namespace tallowby
