#pragma once

#include <optional>
#include <vector>

#include "collection/bags/bag_draw.h"
#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// Holds the bag configuration and the player's shuffled bat list, and draws a bag's contents.
class BagRewardSystem : public Behaviour, public Singleton<BagRewardSystem> {
public:
    explicit BagRewardSystem(Node& node);

    /// Takes the configuration of a welcome reply, and has the slots follow it.
    void AssignServerValues(BagConfig serverValues);

    /// Draws a bag and saves the draw. Nothing, and a log line, when the configuration does not
    /// cover its kind or its lobby.
    std::optional<BagRewardData> GenerateBagRewardData(int bagId, int LobbyNumber, int slotId);
    /// The slot's saved draw; nothing when there is none.
    std::optional<BagRewardData> AllreadyGenerateBagRewardData(int bagId, int slotId) const;

    /// Absent until the first welcome reply. Timers, prices and opening wait for it.
    std::optional<BagConfig> config;

private:
    void GenerateCard();
    void SaveListIntoLocal() const;
    void LoadListFromLocal();
    std::optional<int> cardsInEach(int bagId) const;

    std::vector<int> randomBatCardID;
    int IDofBat = 0;
};

}  // namespace tallowby
