/*
 * Turns the moments of a challenge into analytics events, most of them tagged with the player's
 * level. The tag is built afresh for each event, so a level gained between two events shows in the
 * second.
 */
#include "batting/challenge/challenge_analytics.h"

#include <fmt/format.h>

#include "contracts/analytics.h"
#include "player/wallet/economy_manager.h"

namespace tallowby::challenge_log {
namespace {

constexpr auto send = FirebaseEventManager::FirebaseCallEventStrings;

std::string levelTag() {
    return fmt::format("challenge_{}", EconomyManager::instance().level());
}

}  // namespace

void started() {
    send(EventName::game_count, ParameterName::Game_Count, "challenge");
    send(EventName::matches, ParameterName::Matches, levelTag());
}

// At level 3, a ball for 4 runs is sent as "challenge_3_4".
void ball(int runs) {
    send(EventName::matches_runs, ParameterName::runs, fmt::format("{}_{}", levelTag(), runs));
}

void outcome(std::string_view word) {
    send(EventName::matches_outcome, ParameterName::outcome, fmt::format("{}_{}", levelTag(), word));
}

// Sends two events: the count, which carries no level, and the outcome, which does.
void resultShown(bool won) {
    send(EventName::game_count, ParameterName::Game_Count,
         won ? "challenge_completed" : "challenge_incomplete");
    outcome(won ? "Win" : "Lost");
}

void choice(std::string_view word) {
    send(EventName::Challenge_fail, ParameterName::Challenge_fail, fmt::format("{}_{}", levelTag(), word));
}

}  // namespace tallowby::challenge_log
