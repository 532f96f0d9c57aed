#pragma once

#include <vector>

#include "collection/screen/bats_data_manager.h"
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

    /// Unlocks every bat whose cards suffice, draws the tiles and saves the catalogue.
    void AssignValue_Bats();
    void ArragePosition();
    void ActiveSelectObject(int ID);

    /// Each changes the bat of that id, where the rules allow it, and saves it here and in the cloud.
    void UnlockCard(int batId);
    /// The caller has taken the coins.
    void UpgradeBat(int batId);

    /// Developers' aids.
    void AddCard(int batId, int Count);
    void AddC(int batId) { AddCard(batId, 10); }
    void AddAllCards() {}

private:
    void onShow() override;
    void drawTiles();

    CollectionView view_;
    /// In catalogue order.
    std::vector<BatsDataManager*> batCards;
};

}  // namespace tallowby
