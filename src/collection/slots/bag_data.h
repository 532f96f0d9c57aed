#pragma once

#include <optional>

#include "collection/slots/bag_details_view.h"
#include "collection/slots/slot_view.h"

namespace tallowby {

/// Fills the main panel's strip with the four slots. Their details open in `detailsLayer`.
void addBagSlots(Node& slotPanel, Node& detailsLayer);

/// Runs one slot of the menu, from a bag's arrival to the start of its reveal: the timer, the
/// details panel, paying, the video skip and opening.
class BagData : public Behaviour {
public:
    BagData(Node& node, SlotView& view, Node& detailsLayer, int slotId);

private:
    void onShow() override;
    void onPhysicsStep() override;
    void onHide() override { Close_DetailsPanel(); }

    void ClickOnBag();
    void Close_DetailsPanel() { details_.bagRewardsDetailsPanel.hide(); }
    void UnlockBag();
    void BagReadyToOpen(bool isTimerisOver);
    void WatchAd_ReduceTime();
    void CheckAnyAdIsLoad();
    void BagOpen();
    void openIfOnline(bool online);

    const BagSlot& slot() const;
    /// Null while the slot is empty or the configuration has not arrived.
    const BagKindConfig* config() const;
    bool checkIsAnyBagIsUnlock() const;
    void refresh();
    void showTimeAndPrice();

    SlotView& view_;
    BagDetailsView details_;
    int soltId;
    std::optional<std::pair<BagState, int>> shownLook_;
    JobHandle beat_;
    JobHandle videoCheck_;
};

}  // namespace tallowby
