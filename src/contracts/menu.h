#pragma once

#include "engine/event.h"
#include "engine/registry.h"

namespace tallowby {

enum class MenuState {
    Main = 0,
    PracticeSetup = 1,
    PreGame = 2,
    Matchmaking = 3,
    Leaderboard = 5,
    Profile = 6,
    QuitPopup = 8,
    Lobbies = 9,
    BatsFromChallenge = 10,
    BatsFromMultiplayer = 11,
    BatsFromMain = 12,
    Settings = 13,
    Loading = 14,
};

/// What lower layers may know of the menu. Absent outside the menu scene.
struct MenuStatus : Singleton<MenuStatus> {
    MenuState gameState = MenuState::Main;
    /// Holds back the no-network popup while a rematch passes through the menu.
    bool isDonotActiveNoNetwork = false;
};

enum class Currency { Coins = 0, Diamonds = 1 };

/// What lower layers ask of the menu. Its components listen; outside the menu scene nobody does.
struct MenuRequests {
    Event<Currency> OpenNotEnoughPopup;
    Event<> Active_LoadingPanel;
    Event<> DeActive_LoadingPanel;
    Event<> Close_LoadingBar;
    Event<> Active_moreGamesPanel;
    Event<> Button_OpenEnergyFillPopup;
    /// Shows the notice that a name held a bad word.
    Event<> badWordPopuppanel;
    /// Shows or hides the wait overlay.
    Event<bool> AdLoadingpanel;
    Event<> ClearLoacalData;
    /// An adopted account has said whether its tutorial is done.
    Event<> CheckFTUEComplete;
    /// The first run's details panel is to show an adopted account's level, country and city.
    Event<> showAdoptedProfile;
};

inline MenuRequests& menuRequests() {
    return runWide<MenuRequests>();
}

}  // namespace tallowby
