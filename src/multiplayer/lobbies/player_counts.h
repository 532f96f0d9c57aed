#pragma once

#include <vector>

#include "engine/registry.h"
#include "multiplayer/lobbies/lobby_rules.h"
#include "ui/graphics.h"

namespace tallowby {

/// The players shown as online in each lobby. The numbers are decoration: they are drawn once for the
/// whole run, and nobody is counted.
class PlayerCountController {
public:
    static PlayerCountController& instance() { return runWide<PlayerCountController>(); }

    PlayerCountController();
    int GetTotalCount() const;

    std::array<int, kLobbyCount> playerCounts;
};

/// Keeps a count under each lobby's play button. The labels stay hidden.
class OnlinePLayerCounts : public Behaviour {
public:
    OnlinePLayerCounts(Node& screen, const std::vector<Node*>& playButtonObjects);

private:
    void onShow() override { Delay(); }
    void Delay();

    std::vector<Text*> playerCountTexts;
};

}  // namespace tallowby
