/*
 * Drives the slots of the menu: taps, the details panel, the unlocking timer, payment, the video
 * skip and the hand-over to the reveal. The bag's state is kept by BagSlotManager; a BagData asks
 * the manager for changes and redraws from its slot when `changed` fires. While a bag is
 * unlocking, the physics step also refreshes time and price and makes the bag ready at zero.
 * Opening passes through a connection check, so its conditions are tested again when the answer
 * arrives.
 */
#include "collection/slots/bag_data.h"

#include <algorithm>

#include "collection/bags/bag_reward_system.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bags/saved_draw.h"
#include "collection/reveal/bag_open_n_reward_manager.h"
#include "contracts/analytics.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/connectivity.h"
#include "frame/offline_mode.h"
#include "frame/toast.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

constexpr double kBeatDelaySeconds = 3;
constexpr double kPingLimitSeconds = 2;
constexpr double kFirstVideoCheckSeconds = 0.1;
constexpr double kVideoCheckSeconds = 2;
constexpr const char* kNotKnownYet = "--";
constexpr std::array<const char*, kBagKinds> kChestNames{"standard", "rare", "epic"};

BagSlotManager& manager() {
    return BagSlotManager::instance();
}

bool isVideoAvailable() {
    const AllAdsController* ads = AllAdsController::find();
    return ads && isRewardedVideoReady() && ads->AdShowBagIsAvailable();
}

// A draw already saved for this slot is replayed, so a bag whose opening was interrupted gives
// what was drawn before. If nothing is pending, or the replay yields nothing, a new draw is made.
// The result may still be empty, which the caller must check.
std::optional<BagRewardData> contentsOf(const BagSlot& slot) {
    BagRewardSystem& bags = BagRewardSystem::instance();
    if (SavedDraw(prefs(), slot.soltId).isPending()) {
        if (auto replayed = bags.AllreadyGenerateBagRewardData(slot.bagId, slot.soltId)) return replayed;
    }
    return bags.GenerateBagRewardData(slot.bagId, slot.lobbyNumber, slot.soltId);
}

}  // namespace

std::array<BagData*, kSlotCount> addBagSlots(Node& slotPanel, Node& detailsLayer) {
    std::array<BagData*, kSlotCount> slots{};
    for (int slotId = 0; slotId < kSlotCount; ++slotId) {
        SlotView& view = slotPanel.add<SlotView>(SlotView::placeOf(slotId));
        slots[slotId] = &view.attach<BagData>(view, detailsLayer, slotId);
    }
    return slots;
}

// The manager's signal is heard only while the slot is shown, so changes made meanwhile are picked
// up by the refresh in onShow().
BagData::BagData(Node& node, SlotView& view, Node& detailsLayer, int slotId)
    : Behaviour(node), view_(view), details_(detailsLayer), soltId(slotId) {
    listen(view_.clicked, [this] { ClickOnBag(); });
    listen(details_.bagRewardsDetailsPanel.closeButton().clicked, [this] { Close_DetailsPanel(); });
    listen(details_.unlockBagButton.clicked, [this] { UnlockBag(); });
    listen(details_.diamondOpenNowButton.clicked, [this] { BagReadyToOpen(false); });
    listen(details_.videoOpenNowButton.clicked, [this] { WatchAd_ReduceTime(); });
    listen(details_.withoutDiamondOpenNowButton.clicked, [this] { BagOpen(); });
    listenWhileShown(manager().changed, [this] { refresh(); });
}

void BagData::onShow() {
    refresh();
}

void BagData::onPhysicsStep() {
    // The time left is dereferenced below without a check, so the step waits for the configuration
    // and the server's time, and measures before it reads.
    if (slot().bagState != BagState::Unlocking || !config() || !isServerTimeReady()) return;
    AssignGemValueAsPerTime();
    showTime();
    if (*slot().bagDifferenceTime <= 0) BagReadyToOpen(true);
}

// The checks run from the general to the particular: network, a bag in the slot, its
// configuration, then its state. A ready bag skips the panel and opens at once.
void BagData::ClickOnBag() {
    playClick();
    if (!requireNetwork()) return logDebug("Error. Check internet connection!");
    if (!slot().holdsBag()) return;
    if (!config()) return showToast(toast::kNotSynced);
    if (slot().bagState == BagState::Ready) return BagOpen();

    CheckAnyAdIsLoad();
    // The slot takes no taps while its panel is open; Close_DetailsPanel() restores it, so the
    // panel has to be closed through that method and not merely hidden.
    view_.setInteractable(false);
    details_.bagRewardsDetailsPanel.show();
}

void BagData::Close_DetailsPanel() {
    details_.bagRewardsDetailsPanel.hide();
    view_.setInteractable(true);
}

void BagData::UnlockBag() {
    AudioManager::instance().Play_UnlockBag();
    Close_DetailsPanel();
    manager().startUnlocking(soltId);
}

// Called with true when the timer runs out, which is free, and with false when the player pays.
// Either way the bag must still be waiting, so a late tap on a bag that is already ready costs
// nothing.
void BagData::BagReadyToOpen(bool isTimerisOver) {
    AudioManager::instance().Play_Button2ClickSound();
    if (!slot().isWaiting() || !config()) return;
    if (!isTimerisOver) {
        if (!price()) return showToast(toast::kNotSynced);
        // The diamonds are taken before the state changes; if they can't be, the slot stays as it
        // was.
        if (!EconomyManager::instance().ReduceDiamonds(*price())) return manager().SaveStringFromServer();
        FirebaseEventManager::LogEventSpendDiamondCurrency(CurrencyType::gems, *price(),
                                                           CurrencyPlacement::bag_unlock);
    }
    manager().makeReady(soltId);
}

void BagData::WatchAd_ReduceTime() {
    details_.videoOpenNowButton.hide();
    // The skip belongs to the slots, which outlive this menu.
    AllAdsController::instance().ShowRewardsAds(
        reduceTimePurpose(soltId),
        manager().whileAlive([slotId = soltId] { manager().GetVideoRewardToReduceTime(slotId); }));
    // With the button hidden, availability is tried after 0.1 seconds and then every 2 seconds,
    // until another video can be offered or the slot's look changes.
    videoCheck_.replace(every(kFirstVideoCheckSeconds, kVideoCheckSeconds, [this] { CheckAnyAdIsLoad(); }));
}

// Serves both the tap that opens the panel and the repeating check, which it cancels once it has a
// video to offer. A skip shortens a running timer, so a locked or ready bag gets no offer.
void BagData::CheckAnyAdIsLoad() {
    const bool offered = slot().bagState == BagState::Unlocking && isVideoAvailable();
    details_.videoOpenNowButton.setActive(offered);
    if (offered) videoCheck_.cancel();
}

void BagData::BagOpen() {
    AudioManager::instance().Play_Button2ClickSound();
    start(checkInternetConnection([this](bool online) { openIfOnline(online); },
                                  {.pingLimit = kPingLimitSeconds}));
}

// Runs when the connection check answers, so nothing tested before the tap is taken for granted.
// The contents are fetched first, because without them the panel and the reveal must stay
// untouched; the reveal then gets its values before it is opened.
void BagData::openIfOnline(bool online) {
    if (!online) return OffineScenarioSystem::instance().CheckNet(false);
    BagOpenNRewardManager& reveal = BagOpenNRewardManager::instance();
    // The answer may come after another tap has opened a bag, or after the player has left the slots.
    if (slot().bagState != BagState::Ready || reveal.isShown() || !isShown()) return;
    const std::optional<BagRewardData> contents = contentsOf(slot());
    if (!contents) return;

    const int kind = slot().bagId;
    reveal.AssignBagValues(kind, *contents, soltId);
    FirebaseEventManager::FirebaseCallEvent(EventName::chest, ParameterName::Chest, kChestNames.at(kind));
    Close_DetailsPanel();
    reveal.Open_BagOpenPanel();
    FirebaseEventManager::FirebaseCallEvent(EventName::bag_unlock, ParameterName::Bag,
                                            "bag_" + std::to_string(kind));
}

const BagSlot& BagData::slot() const {
    return manager().slots()[soltId];
}

const BagKindConfig* BagData::config() const {
    return manager().configOf(soltId);
}

// Depends on the time left as last measured, so AssignGemValueAsPerTime() measures before showing
// the price.
std::optional<int> BagData::price() const {
    return config() ? slot().unlockDiamondValue(*config()) : std::nullopt;
}

// Leaves out this slot, since a bag that is itself unlocking does not stand in its own way.
bool BagData::checkIsAnyBagIsUnlock() const {
    return std::ranges::any_of(manager().slots(), [this](const BagSlot& other) {
        return other.soltId != soltId && other.bagState == BagState::Unlocking;
    });
}

// Splits the work in two: the look is rebuilt only when the state or the bag's kind differs from
// what was last shown, while texts and offers are renewed on each call. Without that test a change
// in another slot would replay this bag's entrance and restart its beat. shownLook_ starts empty,
// so the first call always builds the look.
void BagData::refresh() {
    const BagState state = slot().bagState;
    if (const std::pair look(state, slot().bagId); std::exchange(shownLook_, look) != look) {
        view_.ChangeState(state, slot().bagId);
        details_.videoOpenNowButton.hide();
        videoCheck_.cancel();
        beat_.cancel();
        if (state == BagState::Ready) PlayBagAnimAfterSomeTime();
    }
    AssignGemValueAsPerTime();
    showTime();
    view_.setInviting(!checkIsAnyBagIsUnlock());
    // No configuration also means an empty slot, for which there is nothing to describe, so an
    // open panel is closed.
    if (!config()) return Close_DetailsPanel();
    details_.describe(slot().bagId, *config());
    details_.offer(state, checkIsAnyBagIsUnlock());
}

void BagData::PlayBagAnimAfterSomeTime() {
    beat_.replace(after(kBeatDelaySeconds, [this] { view_.PlayHeartBitAnimationOfBag(); }));
}

// The measured time wins over the full duration, as it is assigned last. A locked bag without one
// shows its kind's whole time, and if neither is known the text stays "--".
void BagData::showTime() {
    std::string time = kNotKnownYet;
    if (const BagKindConfig* kind = config()) {
        if (slot().bagState == BagState::Locked) time = GetTimeStringfromMinutes(kind->bagTimeInMinute);
        if (slot().bagDifferenceTime) time = GetTimeStringfromMilliseconnds(*slot().bagDifferenceTime);
    }
    view_.setTime(time);
    details_.setTime(time);
}

void BagData::AssignGemValueAsPerTime() {
    manager().measureTimeLeft(soltId);
    CheckIfDiamondReduceOrNot();
}

void BagData::CheckIfDiamondReduceOrNot() {
    const std::string text = price() ? std::to_string(*price()) : kNotKnownYet;
    view_.setPrice(text);
    details_.diamondValueforOpenBagText.setText(text);
}

}  // namespace tallowby
