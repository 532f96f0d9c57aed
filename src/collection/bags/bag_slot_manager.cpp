/*
 * Moves each bag slot from empty through locked and unlocking to ready, and back to empty once its
 * bag is opened. A change made here edits slots_ and then goes through SaveChest, which writes the
 * preferences, queues the upload and raises the event. Loading from the preferences or from the
 * backend's text ends in LoadChest instead and uploads nothing. The slot's SavedDraw decides what
 * the upload says: a bag that has paid is reported as gone. A draw must therefore be removed
 * before its slot is saved for a new bag.
 */
#include "collection/bags/bag_slot_manager.h"

#include <algorithm>

#include "collection/bags/bag_reward_system.h"
#include "collection/bags/saved_draw.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/json_reader.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

// The preference names of one slot, each ending in its number: slot 2 keeps its state under
// "BAG_STATE2" and its kind under "BAG_ID2". Reading and writing share them, so a changed name
// loses the bags already stored.
struct SlotKeys {
    explicit SlotKeys(int slotId)
        : state("BAG_STATE" + std::to_string(slotId)),
          kind("BAG_ID" + std::to_string(slotId)),
          lobby("BAG_LobbyNumber" + std::to_string(slotId)),
          start("START_TIME" + std::to_string(slotId)) {}

    std::string state, kind, lobby, start;
};

void store(const BagSlot& slot) {
    const SlotKeys keys(slot.soltId);
    prefs().setInt(keys.state, static_cast<int>(slot.bagState));
    prefs().setInt(keys.kind, slot.bagId);
    prefs().setInt(keys.lobby, slot.lobbyNumber);
    // Other states have no running clock, so an older start time may remain under this key.
    // storedSlot does no harm by that, as it reads the key for an unlocking slot alone.
    if (slot.bagState == BagState::Unlocking) prefs().setString(keys.start, slot.startTime.text());
}

BagSlot storedSlot(int slotId) {
    const SlotKeys keys(slotId);
    BagSlot slot{.soltId = slotId,
                 .bagId = prefs().getInt(keys.kind),
                 .lobbyNumber = prefs().getInt(keys.lobby),
                 .bagState = static_cast<BagState>(prefs().getInt(keys.state))};
    // The slot keeps kNeverStarted here, whatever the start key still holds.
    if (slot.bagState != BagState::Unlocking) return slot;

    if (const auto start = DateTime::parse(prefs().getString(keys.start))) {
        slot.startTime = *start;
    } else {
        logError("The start time of bag slot {} is damaged; its bag is locked again", slotId);
        // Without a start no end can be worked out. Locking the bag again costs the time already
        // waited but keeps the bag.
        slot.bagState = BagState::Locked;
    }
    return slot;
}

}  // namespace

BagSlotManager::BagSlotManager(Node& node) : Behaviour(node) {
    LoadTheBags();
}

bool BagSlotManager::CheckAnySlotEmpty() const {
    return !std::ranges::all_of(slots_, &BagSlot::holdsBag);
}

const BagKindConfig* BagSlotManager::configOf(int slotId) const {
    const BagRewardSystem* system = BagRewardSystem::find();
    const BagSlot& slot = slots_.at(slotId);
    // The kind indexes the table, so holdsBag() has to be asked first: an empty slot's kind is -1.
    return system && system->config && slot.holdsBag() ? &system->config->kinds[slot.bagId] : nullptr;
}

double BagSlotManager::KitBagremainingTime() const {
    // The search goes in slot order, so with several bags unlocking the lowest slot counts, not
    // the one that ends first.
    const auto slot = std::ranges::find(slots_, BagState::Unlocking, &BagSlot::bagState);
    const BagKindConfig* kind = slot == slots_.end() ? nullptr : configOf(slot->soltId);
    return kind ? slot->endTime(*kind).secondsSince(serverCorrectedNow()) : 0;
}

void BagSlotManager::LoadTheBags() {
    for (int slotId = 0; slotId < kSlotCount; ++slotId) LoadChest(storedSlot(slotId));
    // Raised once after the whole loop, so listeners see every slot loaded.
    changed.raise();
}

void BagSlotManager::AssignChestToInventory(int bagType, int lobbyNumber) {
    // An unknown kind is refused along with a full set of slots, before it could be used as an
    // index into the configuration.
    const auto free = std::ranges::find(slots_, BagState::Empty, &BagSlot::bagState);
    if (free != slots_.end() && isBagKind(bagType)) {
        // A restore from the backend may have emptied the slot in the middle of a reveal.
        SavedDraw(prefs(), free->soltId).remove();
        free->bagId = bagType;
        free->lobbyNumber = lobbyNumber;
        free->bagState = BagState::Locked;
        // The draw is already gone by now. Payments left over from an earlier bag would make
        // reportedSlots() tell the backend that this slot is empty.
        SaveChest(*free);
    }
    EconomyManager& wallet = EconomyManager::instance();
    // Cleared even when the bag found no place, so that a later LoadBagOnSlot() does not bring the
    // same bag back.
    wallet.getBagID = wallet.getLobbyId = -1;
}

void BagSlotManager::LoadBagOnSlot() {
    const EconomyManager& wallet = EconomyManager::instance();
    if (wallet.getBagID != -1 && wallet.getLobbyId != -1)
        AssignChestToInventory(wallet.getBagID, wallet.getLobbyId);
}

void BagSlotManager::startUnlocking(int slotId) {
    BagSlot& slot = slots_.at(slotId);
    // A second call on an unlocking slot changes nothing; otherwise it would restart the wait.
    if (slot.bagState != BagState::Locked) return;
    slot.bagState = BagState::Unlocking;
    slot.startTime = serverCorrectedNow();
    // The whole unlock time is left at this moment, so it is set without a measurement: 180
    // minutes give 10,800,000 milliseconds. Without a configuration the value stays as it was
    // until measureTimeLeft() can work it out.
    if (const BagKindConfig* kind = configOf(slotId))
        slot.bagDifferenceTime = ConvertMinuteToMilisecond(kind->bagTimeInMinute);
    SaveChest(slot);
}

void BagSlotManager::measureTimeLeft(int slotId) {
    BagSlot& slot = slots_.at(slotId);
    const BagKindConfig* kind = configOf(slotId);
    // An earlier measurement is kept when a new one cannot be made. Nothing is saved and no event
    // is raised, so this can be called often.
    if (slot.bagState != BagState::Unlocking || !kind || !isServerTimeReady()) return;
    slot.bagDifferenceTime = slot.endTime(*kind).secondsSince(serverCorrectedNow()) * 1000;
}

void BagSlotManager::GetVideoRewardToReduceTime(int slotId) {
    BagSlot& slot = slots_.at(slotId);
    if (slot.bagState != BagState::Unlocking) return;
    slot.GetRewardAfterWatchAd();
    // Measured before saving, so that listeners already find the shorter time. A start of 10:00
    // with 180 minutes to wait ends at 13:00; moved to 09:00, it ends at 12:00.
    measureTimeLeft(slotId);
    SaveChest(slot);
}

void BagSlotManager::makeReady(int slotId) {
    BagSlot& slot = slots_.at(slotId);
    // A locked bag may become ready without ever unlocking. Empty and ready slots are left alone.
    if (!slot.isWaiting()) return;
    slot.bagState = BagState::Ready;
    slot.bagDifferenceTime.reset();
    SaveChest(slot);
}

void BagSlotManager::BagCompletelyOpen(int slotId) {
    BagSlot& slot = slots_.at(slotId);
    // The draw goes first, so that the slot's next bag starts with no payments recorded.
    SavedDraw(prefs(), slotId).remove();
    slot = slot.emptied();
    SaveChest(slot);
}

// Payments live in the preferences and not in slots_, yet they change what is reported. Comparing
// the texts limits uploads to the payments that matter: a bag's first payment empties its reported
// slot, and further ones leave the text the same.
void BagSlotManager::paymentsChanged() {
    if (allSlotDataSaveString() != reported_) SaveStringFromServer();
}

std::string BagSlotManager::allSlotDataSaveString() const {
    return encodeBase64(zipText(slotJson(reportedSlots())));
}

void BagSlotManager::SaveStringFromServer() {
    logDebug("Bag slots: {}", slotJson(reportedSlots()));
    // Noted when the request is queued, not when it succeeds, so paymentsChanged() does not queue
    // the same text again in the meantime.
    reported_ = allSlotDataSaveString();
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_SAVE_BAG_DATA);
}

void BagSlotManager::AssignSlotDataFromServer(std::string_view slotDataString) {
    try {
        // All are read before any is loaded, so that a damaged one leaves every slot as it was.
        std::vector<BagSlot> slots;
        // Undoes allSlotDataSaveString() in reverse order: base64, then compression, then JSON.
        for (const JsonReader& member : JsonReader::parse(unzipText(decodeBase64(slotDataString))).items()) {
            slots.push_back(readSlot(member));
        }
        for (const BagSlot& slot : slots) LoadChestFromServer(slot);
    } catch (const std::runtime_error& error) {
        logError("\"SlotData\" is damaged: {}", error.what());
    }
    changed.raise();
}

void BagSlotManager::LoadChest(BagSlot slot) {
    BagSlot& present = slots_.at(slot.soltId);
    // The last measurement keeps the price where it was while the server's time is unknown.
    if (slot.bagState == BagState::Unlocking && slot.startTime.text() == present.startTime.text()) {
        slot.bagDifferenceTime = present.bagDifferenceTime;
    }
    // A slot without a bag is reset to the defaults, which drops any kind, lobby or start that
    // came with it.
    present = slot.holdsBag() ? slot : BagSlot{.soltId = slot.soltId};
    // Replaces the carried measurement as soon as the server's time and the configuration are
    // known.
    measureTimeLeft(slot.soltId);
}

void BagSlotManager::LoadChestFromServer(const BagSlot& slot) {
    // Only stored locally: the data has just come from the backend, so SaveChest and its upload
    // are passed over.
    store(slot);
    LoadChest(slot);
}

void BagSlotManager::SaveChest(const BagSlot& slot) {
    store(slot);
    SaveStringFromServer();
    changed.raise();
}

/// Once a bag has paid anything, it is this device's alone: another device that took the account
/// over must find its slot empty, even while this one has the rest of the reveal to show.
BagSlots BagSlotManager::reportedSlots() const {
    // A copy, so that slots_ keeps the bag whose reveal is still running.
    BagSlots reported = slots_;
    for (BagSlot& slot : reported) {
        if (SavedDraw(prefs(), slot.soltId).hasPaidAny()) slot = slot.emptied();
    }
    return reported;
}

}  // namespace tallowby
