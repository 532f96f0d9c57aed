#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

struct INTERSTITIALCONTROL {
    /// A player is new, and sees no interstitial after a game, until he has played this many.
    int showInterstitialAfterGamePlay = 0;
};

struct UPDATEPOPUP {
    /// Of the newest build.
    int currentVersionCode = 0;
    /// 1 offers the update; 1 in `forceUpdate` demands it before multiplayer.
    int softUpdate = 0;
    int forceUpdate = 0;
    std::string message;
    std::string url;
};

/// The hitting area of one XP level. Its lists, by ball type, may have any length.
struct HITTINGAREA {
    std::vector<float> startXmax;
    std::vector<float> startXmin;
    int runAreaPercent = 0;
};

/// The hitting areas as a document of their own, which is how the tuning panel stores them.
struct HITAREASETTING {
    std::vector<HITTINGAREA> hittingAreas;

    /// A malformed document throws std::runtime_error.
    static HITAREASETTING parse(std::string_view document);
    std::string json() const;
};

struct MULTIPLAYERCONTROL {
    int nMultiplayerUnlockLevel = 0;
    /// 1 puts the level rule in force.
    int nMultiplayerRestrictionOn = 0;
};

/// The remote configuration. The names of its fields are the document's keys.
struct StaticJsonData {
    INTERSTITIALCONTROL INTERSTITIAL_CONTROL;
    UPDATEPOPUP UPDATE_POPUP;
    std::vector<HITTINGAREA> HITTING_AREAS;
    MULTIPLAYERCONTROL MULTIPLAYER_CONTROL;
    std::int64_t server_timestamp = 0;
    std::string conf_ver;
    std::string lang_ver;

    /// The copy that ships with the game.
    static StaticJsonData packaged();

    /// Takes the keys that the document carries; a list replaces the whole list. A malformed
    /// document throws std::runtime_error and changes nothing.
    void overlay(std::string_view document);
    std::string json() const;
    /// Writes it into this app version's cache.
    void UpdateData() const;
};

}  // namespace tallowby
