#pragma once

#include <string>

#include "engine/registry.h"

namespace tallowby {

enum class GameType { None, PlayOff, Challenge, Multiplayer };

/// What the menu tells the game scene that it launches. Each menu visit starts from these defaults.
struct MatchSetup {
    GameType gameType = GameType::None;

    /// The batting side: an index into the country teams, or else into the city teams.
    bool isCountrySelected = true;
    int selectTeamNumber = 0;
    std::string selectedTeamName;
    std::string selectedTeamFullName;

    /// The practice innings' length. A Challenge draws its bonus balls from among this many.
    int selectedOverTotalBalls = 12;

    /// The Challenge's target; a limit of 0 is no limit.
    int target_Run = 0;
    int target_Wicket = 0;
    int target_Balls = 0;
};

inline MatchSetup& matchSetup() {
    return runWide<MatchSetup>();
}

}  // namespace tallowby
