#pragma once

#include <array>

#include "collection/bags/bag_slot.h"
#include "ui/button.h"

namespace tallowby {

/// One of the four slots on the main panel, with a look for each state.
class SlotView : public Button {
public:
    static constexpr Vec2 kSize{151, 150};

    explicit SlotView(const Place& place);

    void ChangeState(BagState state, int bagKind);
    void setTimeAndPrice(const std::string& time, const std::string& price);
    /// A locked slot invites a tap only while its timer could be started.
    void setInviting(bool inviting) { lockedText_.setText(inviting ? "Tap to unlock" : "Locked"); }
    /// A ready bag beats, until the state is next changed.
    void PlayHeartBitAnimationOfBag();

private:
    Node& emptyTextObject;
    Node& rays_;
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
