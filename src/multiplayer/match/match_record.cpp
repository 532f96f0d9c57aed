#include "multiplayer/match/match_record.h"

#include <algorithm>

#include "backend/rooms/room_contracts.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "multiplayer/match/match_settlement.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr std::string_view kLobby = "MatchOnRecordLobby";
constexpr std::string_view kPrize = "MatchOnRecordPrize";
constexpr std::string_view kBag = "MatchOnRecordBag";
constexpr std::string_view kRuns = "MatchOnRecordRuns";
constexpr std::string_view kFee = "MatchOnRecordFee";
constexpr std::string_view kEnergy = "MatchOnRecordEnergy";
constexpr std::string_view kLeft = "MatchOnRecordLeft";

/// A damaged store must not turn a reward or a refund into a fine.
int storedCount(std::string_view key) {
    return std::max(0, prefs().getInt(key));
}

/// The relay numbers a room's matches from 0 up: "<room>/<n>".
std::string nextMatchId(const std::string& id) {
    const std::size_t slash = id.rfind('/');
    if (slash == std::string::npos) return {};
    const std::optional<std::int64_t> number = parseInt64(id.substr(slash + 1));
    if (!number || *number < 0) return {};
    return id.substr(0, slash + 1) + std::to_string(*number + 1);
}

}  // namespace

std::string openMatchRecord(const LobbyData& lobby) {
    prefs().setInt(kLobby, lobby.catagoryID);
    prefs().setInt(kPrize, lobby.prizeCoins);
    prefs().setInt(kBag, lobby.bagTypes);
    prefs().setInt(kRuns, 0);
    prefs().setInt(kLeft, 0);
    prefs().setString(pref::kMatchOnRecordId, roomState().matchId);
    // What this side paid to come in: a lobby's charge, or a rematch's, which may be one energy.
    const Charge paid = chargeOnRecord();
    prefs().setInt(kFee, paid.coins);
    prefs().setInt(kEnergy, paid.energy);
    prefs().setInt(pref::kMatchOnRecord, 1);
    // From here the record holds the charge, which the next menu start would otherwise give back.
    commitCharge();
    listenForVerdicts();
    return roomState().matchId;
}

void noteRecordedRuns(int runs) {
    if (isMatchOnRecord()) prefs().setInt(kRuns, runs);
}

void noteLeftMatch() {
    if (isMatchOnRecord()) prefs().setInt(kLeft, 1);
}

void closeMatchRecord() {
    prefs().setInt(pref::kMatchOnRecord, 0);
}

bool isMatchOnRecord() {
    return prefs().getInt(pref::kMatchOnRecord) == 1;
}

RecordedMatch recordedMatch() {
    return {.id = prefs().getString(pref::kMatchOnRecordId),
            .lobby = {.catagoryID = storedCount(kLobby),
                      .prizeCoins = storedCount(kPrize),
                      .bagTypes = storedCount(kBag)},
            .runs = storedCount(kRuns),
            .paid = {.energy = storedCount(kEnergy), .coins = storedCount(kFee)},
            .hasLeft = prefs().getInt(kLeft) == 1};
}

void expectRematchAfter(const std::string& endedId) {
    // The relay's notice may have come first.
    std::string& id = roomState().matchId;
    if (id == endedId) id = nextMatchId(endedId);
}

}  // namespace tallowby
