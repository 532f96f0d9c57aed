#pragma once

#include <optional>

#include "collection/slots/bag_details_view.h"
#include "collection/slots/slot_view.h"

namespace tallowby {

/// Runs one slot of the menu, from a bag's arrival to the start of its reveal: the timer, the
/// details panel, paying, the video skip and opening.
class BagData : public Behaviour {
public:
    BagData(Node& node, SlotView& view, Node& detailsLayer, int slotId);

    bool showsDetails() const { return details_.bagRewardsDetailsPanel.isShown(); }
    void Close_DetailsPanel();

private:
    void onShow() override;
    void onPhysicsStep() override;
    void onHide() override { Close_DetailsPanel(); }

    void ClickOnBag();
    void UnlockBag();
    void BagReadyToOpen(bool isTimerisOver);
    void WatchAd_ReduceTime();
    void CheckAnyAdIsLoad();
    void BagOpen();
    void openIfOnline(bool online);

    const BagSlot& slot() const;
    /// Null while the slot is empty or the configuration has not arrived.
    const BagKindConfig* config() const;
    /// Nothing while the configuration or the time left is not known.
    std::optional<int> price() const;
    bool checkIsAnyBagIsUnlock() const;
    void refresh();
    void PlayBagAnimAfterSomeTime();
    void showTime();
    /// Shows the price for the time left: as it stands now, or as last measured.
    void AssignGemValueAsPerTime();
    void CheckIfDiamondReduceOrNot();

    SlotView& view_;
    BagDetailsView details_;
    int soltId;
    std::optional<std::pair<BagState, int>> shownLook_;
    JobHandle beat_;
    JobHandle videoCheck_;
};

/// Fills the main panel's strip with the four slots. Their details open in `detailsLayer`.
std::array<BagData*, kSlotCount> addBagSlots(Node& slotPanel, Node& detailsLayer);

}  // namespace tallowby
