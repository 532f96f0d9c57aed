/*
 * Splits a match's reward into a part paid at settlement and a part that waits. grantResult books
 * XP, career totals and the day's score, and writes the coins and the bag to prefs;
 * payPendingPrize and handOverBag later work from those keys alone, so they need no lobby and no
 * live match. grantResult must therefore run before either of them has anything to give.
 */
#include "multiplayer/match/match_rewards.h"

#include "backend/leaderboard/board_reports.h"
#include "collection/bags/bag_slot_manager.h"
#include "contracts/analytics.h"
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "player/wallet/earnings.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

using enum MatchResult;

constexpr int kNoBag = -1;

bool hasRoomForBag() {
    return BagSlotManager::instance().CheckAnySlotEmpty();
}

void reserve(MatchResult result, const LobbyData& lobby) {
    prefs().setInt(pref::kMatchCoinsPending, result != Loss);
    prefs().setInt(pref::kMatchBagPending, result == Win);
    // A loss has already set both flags to 0, so the older amounts left under the other keys are
    // not read.
    if (result == Loss) return;
    // The slot is checked here, at settlement. A win with every slot full still sets the bag flag
    // to 1, but stores -1 as the kind, which handOverBag turns into no bag.
    const bool bringsBag = result == Win && hasRoomForBag();
    prefs().setInt(pref::kMatchCoins, coinsFor(result, lobby.prizeCoins));
    prefs().setInt(pref::kMatchBagKind, bringsBag ? lobby.bagTypes : kNoBag);
    if (result == Win) prefs().setInt(pref::kMatchBagLobby, bringsBag ? lobby.catagoryID : kNoBag);
}

}  // namespace

void grantResult(MatchResult result, const LobbyData& lobby, int runsScored) {
    reserve(result, lobby);
    reportToTodaysBoard(HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, result == Win);
    payEarnings(
        {.xp = xpFor(result), .career = {.matchesWon = result == Win, .multiplayerRuns = runsScored}});
    // The wallet tells the backend of its own changes; these two would otherwise wait for the
    // screen's report.
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_RUN_MATCHES);
    addHttpRequest(HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD);
}

int payPendingPrize(MatchResult shown) {
    if (prefs().getInt(pref::kMatchCoinsPending) != 1) return 0;
    // A damaged store must not turn a reward into a fine.
    const int coins = std::max(0, prefs().getInt(pref::kMatchCoins));
    // Cleared before the coins are added: a second call finds 0 at the check above and credits
    // nothing.
    prefs().setInt(pref::kMatchCoinsPending, 0);
    EconomyManager::instance().AddCoins(coins);
    if (shown == Win) {
        FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, coins, CurrencyPlacement::match_win,
                                                   CurrencySource::Others);
    }
    return coins;
}

std::optional<int> handOverBag() {
    EconomyManager& wallet = EconomyManager::instance();
    // The flag is read but not cleared, so calling again names the same bag.
    const bool waits = prefs().getInt(pref::kMatchBagPending) == 1;
    const int kind = waits ? prefs().getInt(pref::kMatchBagKind, kNoBag) : kNoBag;
    // With no bag waiting both wallet fields become -1, so an earlier match's bag does not linger
    // there.
    wallet.getBagID = kind;
    wallet.getLobbyId = waits ? prefs().getInt(pref::kMatchBagLobby, kNoBag) : kNoBag;
    return kind == kNoBag ? std::nullopt : std::optional(kind);
}

void reportResult() {
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_MATCH_DETAILS);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_RUN_MATCHES);
    addHttpRequest(HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD);
}

}  // namespace tallowby
