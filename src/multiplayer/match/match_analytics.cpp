/*
 * Turns the start, the runs and the outcome of a match into analytics events. The functions keep
 * no state, so each call sends its events again. Lobby names count from 1: catagoryID 0 becomes
 * multiplayer_1.
 */
#include "multiplayer/match/match_analytics.h"

#include <fmt/core.h>

#include "contracts/analytics.h"

namespace tallowby {
namespace {

constexpr int kCountedLobbies = 6;
constexpr auto logEvent = &FirebaseEventManager::FirebaseCallEventStrings;

std::string nameOfLobby(const LobbyData& lobby) {
    return fmt::format("multiplayer_{}", lobby.catagoryID + 1);
}

}  // namespace

void Call_FirebaseEvent(const LobbyData& lobby, int batId) {
    logEvent(EventName::bat_select, ParameterName::Bat_selected, fmt::format("bat_{}", batId));
    logEvent(EventName::spend_energy, ParameterName::energy, "");
    // The bat and energy events above go out for any lobby, but the two below only for ids 0 to 5.
    // The runs and outcome functions have no such limit.
    if (lobby.catagoryID < 0 || lobby.catagoryID >= kCountedLobbies) return;
    FirebaseEventManager::FirebaseCallEvent(EventName::game_count, ParameterName::Game_Count,
                                            fmt::format("omp_lobby_{}", lobby.catagoryID + 1));
    logEvent(EventName::matches, ParameterName::Matches, nameOfLobby(lobby));
}

void logRunsScored(const LobbyData& lobby, int runs) {
    // For catagoryID 2 and 34 runs the value is multiplayer_3_34.
    logEvent(EventName::matches_runs, ParameterName::runs, fmt::format("{}_{}", nameOfLobby(lobby), runs));
}

void Call_FirebaseEventMatchOutComes(const LobbyData& lobby, MatchResult result) {
    logEvent(EventName::matches_outcome, ParameterName::outcome,
             fmt::format("{}_{}", nameOfLobby(lobby), statusOf(result)));
}

}  // namespace tallowby
