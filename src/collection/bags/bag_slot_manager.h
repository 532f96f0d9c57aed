#pragma once

#include <string>
#include <string_view>

#include "collection/bags/bag_slot.h"
#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// The four bag slots, kept for the whole run. Every change goes to the preferences and the backend.
class BagSlotManager : public Behaviour, public Singleton<BagSlotManager> {
public:
    /// Loads the slots, so that nothing can ever be placed over a stored bag.
    explicit BagSlotManager(Node& node);

    const BagSlots& slots() const { return slots_; }
    bool CheckAnySlotEmpty() const;
    /// The configuration of the slot's bag; null for an empty slot and before the first welcome reply.
    const BagKindConfig* configOf(int slotId) const;

    /// Seconds until the first unlocking bag is ready; 0 when none unlocks.
    double KitBagremainingTime() const;

    void LoadTheBags();
    /// Puts a bag into the first empty slot; with none, the bag is not kept.
    void AssignChestToInventory(int bagType, int lobbyNumber);
    /// Places the won bag that the wallet names, if it names one.
    void LoadBagOnSlot();

    void startUnlocking(int slotId);
    /// Measures an unlocking slot's time left, as long as the server's time and configuration are known.
    void measureTimeLeft(int slotId);
    /// A video's reward; only an unlocking slot has a use for it.
    void GetVideoRewardToReduceTime(int slotId);
    void makeReady(int slotId);
    /// Forgets the slot's draw and empties it.
    void BagCompletelyOpen(int slotId);

    /// A reveal has paid a card, or a pause has taken payments back.
    void paymentsChanged();

    /// The profile attribute "SlotData".
    std::string allSlotDataSaveString() const;
    void SaveStringFromServer();
    /// Restores the slots from such a text. Damage is logged and ends the restore there.
    void AssignSlotDataFromServer(std::string_view slotDataString);

    /// A slot's bag or state, or the configuration, has changed.
    Event<> changed;

private:
    void LoadChest(BagSlot slot);
    void LoadChestFromServer(const BagSlot& slot);
    void SaveChest(const BagSlot& slot);
    /// The slots as the backend is told of them.
    BagSlots reportedSlots() const;

    BagSlots slots_;
    /// The slot text last sent.
    std::string reported_;
};

}  // namespace tallowby
