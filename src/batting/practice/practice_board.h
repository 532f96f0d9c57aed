#pragma once

#include <vector>

#include "engine/registry.h"
#include "ui/graphics.h"

// The makings of a practice leaderboard by country and by city. Practice scores stay on the device,
// so nothing fills one yet.
namespace tallowby {

struct PlayOffLeaderBoardPlayerData {
    /// Writes the values into the nodes; the rank only in the menu.
    void AssignData() const;

    Text& playerRank;
    Text& playerName;
    Text& playerRuns;
    Image& playerFlagImage;
    int rank = 0;
    std::string name{};
    int runs = 0;
    Picture flag{};
};

struct playOffLeaderBoardInGame : Singleton<playOffLeaderBoardInGame> {
    struct Page {
        Ref<Node> LeaderBoardPanel;
        std::vector<PlayOffLeaderBoardPlayerData> DataArray;
        std::vector<Ref<Node>> LeaderBoardArrow;
    };

    struct Board {
        Ref<Node> panel;
        Page today;
        Page global;
    };

    Board countryLeaderBoard;
    Board cityLeaderBoard;
};

}  // namespace tallowby
