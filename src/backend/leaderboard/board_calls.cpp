/*
 * Writes the player's figure and the board's settings into a leaderboard request, and turns the
 * reply into rows. One table ties each operation to its board and its id, and both directions look
 * the operation up there. An accepted reply replaces that board's rows in the shared
 * `leaderboards()` and only then raises `refilled`, so a listener that reads the rows finds the
 * new ones. A refused reply leaves the rows alone and raises `failed`.
 */
#include "backend/leaderboard/board_calls.h"

#include <algorithm>
#include <array>

#include "backend/leaderboard/board_reports.h"
#include "backend/leaderboard/boards.h"
#include "backend/replies/reply.h"
#include "backend/vexmoor_constants.h"
#include "names/name_rule.h"
#include "platform/log.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

using namespace VexmoorConstants;

constexpr std::string_view kReportName = "reportId";
constexpr std::string_view kAvatarKey = "playerimagevalue";
constexpr std::string_view kSocialIdKey = "fb_id";

struct BoardCall {
    HTTP_STATE state;
    Board board;
    int id;
};

constexpr std::array kCalls{
    BoardCall{HTTP_STATE::UPDATE_CHALLENGE_GLOBAL_LEADERBOARD,
              {BoardMode::Challenge, BoardPeriod::Global},
              VALUE_CHALLENGE_GLOBAL_LEADERBOARD_ID},
    BoardCall{HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD,
              {BoardMode::Challenge, BoardPeriod::Today},
              VALUE_CHALLENGE_TODAY_LEADERBOARD_ID},
    BoardCall{HTTP_STATE::UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD,
              {BoardMode::Multiplayer, BoardPeriod::Global},
              VALUE_MULTIPLAYER_GLOBAL_LEADERBOARD_ID},
    BoardCall{HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD,
              {BoardMode::Multiplayer, BoardPeriod::Today},
              VALUE_MULTIPLAYER_TODAY_LEADERBOARD_ID},
};

// The state must be one of the four in `kCalls`, since the search result is dereferenced without a
// check; a new board operation needs its entry there first.
const BoardCall& callOf(HTTP_STATE state) {
    return *std::ranges::find(kCalls, state, &BoardCall::state);
}

// A today board gets the value of the report that stands, which is 0 when none does. A global
// board gets the career total, so sending it twice repeats the same number.
int figureOf(const BoardCall& call) {
    const Board board = call.board;
    const bool challenge = board.mode == BoardMode::Challenge;
    if (board.period == BoardPeriod::Today) return boardReportValue(call.state);
    const CareerTotals career = PlayerProfileManager::instance().career();
    return challenge ? career.challengeRuns : career.matchesWon;
}

/// The backend keeps the name that a game once sent, perhaps an older game's, so a row's name is
/// shown by the rule of every name.
std::string shownName(const JsonReader& entry) {
    std::string name = playerNameFrom(entry[ATTRIBUTE_PLAYERNAME].text());
    return name.empty() ? std::string(kDefaultPlayerName) : name;
}

BoardRow rowOf(const JsonReader& entry, bool isMine) {
    // An older backend tells nothing of the pictures.
    return {.rank = entry["rank"].integer(),
            .name = shownName(entry),
            .runs = entry[ATTRIBUTE_CHALLENGE_SCORE].integer(),
            .isMine = isMine,
            .avatar = entry.has(kAvatarKey) ? entry[kAvatarKey].integer() : 0,
            .socialId = entry.has(kSocialIdKey) ? entry[kSocialIdKey].text() : ""};
}

/// A player ranked below the top takes the place of its last row.
void refill(BoardRows& rows, const JsonReader& reply, int ownUserId) {
    const JsonReader mine = reply["mine"];
    // If the top had 10 places, a player ranked 37 would be below it: the tenth row is dropped and
    // his own goes last, so the board keeps its length.
    const bool belowTop = mine["rank"].integer() > VALUE_TOP_PLAYER;

    // Read whole before the board changes, so that a damaged reply leaves it as it was.
    BoardRows fresh;
    std::vector<JsonReader> top = reply[ATTRIBUTE_TOP_PLAYER].items();
    // An empty top has no last row to drop, and `pop_back` on an empty vector is undefined; the
    // board is then the player's row alone.
    if (belowTop && !top.empty()) top.pop_back();
    for (const JsonReader& entry : top) {
        // Below the top only the row built from `mine` is marked, so an own id that also turns up
        // in the top list gives no second marked row.
        fresh.push_back(rowOf(entry, !belowTop && entry[ATTRIBUTE_USERID].integer() == ownUserId));
    }
    if (belowTop) fresh.push_back(rowOf(mine, true));
    rows = std::move(fresh);
}

}  // namespace

// With nothing standing, a today request still asks for the board, with figure 0 and no report
// name. A global board's request has no report name at all.
JsonObject withBoardReport(JsonObject body, HTTP_STATE state) {
    const BoardCall& call = callOf(state);
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    body.add(ATTRIBUTE_LEADERBOARD_ID, call.id)
        .add(ATTRIBUTE_USERID, profile.PlayerUser_Id())
        .add(ATTRIBUTE_CHALLENGE_SCORE, figureOf(call))
        .add(ATTRIBUTE_SAVE_ORDERING, VALUE_SAVEODERING)
        .add(ATTRIBUTE_ORDERING, VALUE_ORDERING)
        .add(ATTRIBUTE_TOP_PLAYER, VALUE_TOP_PLAYER)
        .add(ATTRIBUTE_HIGHER_PLAYER, VALUE_HIGHER_PLAYER)
        .add(ATTRIBUTE_LOWER_PLAYER, VALUE_LOWER_PLAYER)
        .add(ATTRIBUTE_PLAYERNAME, profile.PlayerName());
    // So that a report whose reply was lost is booked once however often it is sent.
    if (const std::string name = boardReportName(state); !name.empty()) body.add(kReportName, name);
    return body;
}

void applyBoardReply(HTTP_STATE state, const Reply& reply) {
    if (!reply.accepted()) return reportBoardFailure(state);
    const Board board = callOf(state).board;
    refill(leaderboards().rows(board), reply.root, PlayerProfileManager::instance().PlayerUser_Id());
    leaderboards().refilled.raise(board);
}

void reportBoardFailure(HTTP_STATE state) {
    logDebug("{} Error False", nameOf(state));
    leaderboards().failed.raise(callOf(state).board);
}

}  // namespace tallowby
