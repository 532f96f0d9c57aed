#pragma once

#include <array>

#include "collection/bags/bag_slot.h"
#include "ui/button.h"

namespace tallowby {

/// One of the four slots on the main panel, with a look for each state.
class SlotView : public Button {
public:
    explicit SlotView(const Place& place);
    /// The slots are spread evenly across their parent.
    static Place placeOf(int slotId);

    void ChangeState(BagState state, int bagKind);
    void setTime(const std::string& time);
    void setPrice(std::string price) { unlockStateOpenNowDiamondValueText.setText(std::move(price)); }
    /// A locked slot invites a tap only while its timer could be started.
    void setInviting(bool inviting) { lockedText_.setText(inviting ? "Tap to unlock" : "Locked"); }
    /// A ready bag beats, until the state is next changed.
    void PlayHeartBitAnimationOfBag();

private:
    Node& emptyTextObject;
    Node& rays_;
    /// Beats, while the picture on it sways.
    Node& BagObject;
    Image& bagImage;
    Image& chain_;
    /// Locked, unlocking and ready.
    std::array<Node*, 3> stateObject;
    Text& lockedText_;
    Text& lockStateTimerText;
    Text& unlockStateTimerText;
    Text& unlockStateOpenNowDiamondValueText;
};

}  // namespace tallowby
