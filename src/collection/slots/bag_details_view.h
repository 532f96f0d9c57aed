#pragma once

#include "collection/bags/bag_slot.h"
#include "collection/looks/palette.h"
#include "ui/popup.h"

namespace tallowby {

/// What a waiting bag may hold, and the ways to get it open.
struct BagDetailsView {
    /// `layer` covers the screen.
    explicit BagDetailsView(Node& layer);

    void describe(int bagKind, const BagKindConfig& config) const;
    /// Shows the buttons of that state, but for the video's, which depends on the ads.
    void offer(BagState state, bool anotherIsUnlocking) const;
    void setTime(const std::string& time) const;

    Popup& bagRewardsDetailsPanel;
    palette::Rays& rays;
    Image& bagImage_BRD;
    Text& rewardCoinText;
    Text& rewardDiamondText;
    Text& rewardCardsText;
    Text& rewardNoteText;
    Text& unlockingTakesText;
    Text& warningText;
    Button& unlockBagButton;
    Text& bagUnlockTime;
    Button& videoOpenNowButton;
    Button& diamondOpenNowButton;
    Text& diamondValueforOpenBagText;
    Button& withoutDiamondOpenNowButton;
};

}  // namespace tallowby
