#include "multiplayer/match/match_record.h"

#include "backend/rooms/room_contracts.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "multiplayer/match/match_rewards.h"
#include "multiplayer/match/rematch_charge.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::string_view kOnRecord = "MatchOnRecord";
constexpr std::string_view kLobby = "MatchOnRecordLobby";
constexpr std::string_view kPrize = "MatchOnRecordPrize";
constexpr std::string_view kBag = "MatchOnRecordBag";
constexpr std::string_view kRuns = "MatchOnRecordRuns";
constexpr std::string_view kFee = "MatchOnRecordFee";
constexpr std::string_view kEnergy = "MatchOnRecordEnergy";
constexpr std::string_view kOwedVerdict = "OwedVerdict";
constexpr std::string_view kOwedTo = "OwedVerdictTo";

}  // namespace

void openMatchRecord(const LobbyData& lobby) {
    prefs().setInt(kLobby, lobby.catagoryID);
    prefs().setInt(kPrize, lobby.prizeCoins);
    prefs().setInt(kBag, lobby.bagTypes);
    prefs().setInt(kRuns, 0);
    // What this side paid to come in: a lobby's charge, or a rematch's, which may be one energy.
    const Charge paid = chargeOnRecord();
    prefs().setInt(kFee, paid.coins);
    prefs().setInt(kEnergy, paid.energy);
    prefs().setInt(kOnRecord, 1);
    // From here the record holds the charge, which the next menu start would otherwise give back.
    commitCharge();
}

void voidMatchRecord() {
    if (!isMatchOnRecord()) return;
    closeMatchRecord();
    // A damaged store must not turn a refund into a fine.
    EconomyManager::instance().AddCoins(std::max(0, prefs().getInt(kFee)));
    EconomyManager::instance().AddEnergy(std::max(0, prefs().getInt(kEnergy)));
}

void noteRecordedRuns(int runs) {
    if (isMatchOnRecord()) prefs().setInt(kRuns, runs);
}

void closeMatchRecord() {
    prefs().setInt(kOnRecord, 0);
}

bool isMatchOnRecord() {
    return prefs().getInt(kOnRecord) == 1;
}

MatchResult resultOfVerdict(int whoWinner) {
    if (whoWinner == forfeit::kOwnerWon) return MatchResult::Win;
    return whoWinner == forfeit::kOwnerLost ? MatchResult::Loss : MatchResult::Draw;
}

int verdictOf(MatchResult result) {
    if (result == MatchResult::Draw) return forfeit::kOwnerDrew;
    return result == MatchResult::Win ? forfeit::kOwnerWon : forfeit::kOwnerLost;
}

bool settleMatchRecord(int whoWinner) {
    if (whoWinner == forfeit::kVoid && isMatchOnRecord()) {
        voidMatchRecord();
        return true;
    }
    const bool known = whoWinner == forfeit::kOwnerWon || whoWinner == forfeit::kOwnerLost ||
                       whoWinner == forfeit::kOwnerDrew;
    if (!known || !isMatchOnRecord()) return false;
    // A damaged store must not turn a reward into a fine.
    const LobbyData lobby{.catagoryID = std::max(0, prefs().getInt(kLobby)),
                          .prizeCoins = std::max(0, prefs().getInt(kPrize)),
                          .bagTypes = std::max(0, prefs().getInt(kBag))};
    closeMatchRecord();
    grantResult(resultOfVerdict(whoWinner), lobby, std::max(0, prefs().getInt(kRuns)));
    return true;
}

void oweVerdict(int opponentPlayerId, int whoWinner) {
    prefs().setInt(kOwedTo, opponentPlayerId);
    prefs().setInt(kOwedVerdict, whoWinner);
}

void payOwedVerdict() {
    const int owed = prefs().getInt(kOwedVerdict);
    if (owed == forfeit::kNone) return;
    prefs().setInt(kOwedVerdict, forfeit::kNone);
    roomState().opponentPlayerId = prefs().getInt(kOwedTo);
    roomState().whoWinner = owed;
    addHttpRequest(HTTP_STATE::UPDATE_OPPONENT_PROFILE_WINNER);
}

}  // namespace tallowby
