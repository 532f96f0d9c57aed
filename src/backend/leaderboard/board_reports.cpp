#include "backend/leaderboard/board_reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "backend/standing_updates.h"
#include "engine/app.h"
#include "platform/text.h"
#include "player/record/coded_number.h"

namespace tallowby {
namespace {

/// Today's boards, each with the key of its report: "name,value,waiting", the report on its way and
/// what was won since.
constexpr std::array kBoards{
    std::pair{HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD, std::string_view("TodayBoardReport")},
    std::pair{HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, std::string_view("TodayMatchBoardReport")},
};
/// Counts the reports of this device, whose id makes each name the account's own.
constexpr std::string_view kSerialKey = "TodayBoardReportSerial";

struct Report {
    std::string name;
    int value = 0;
    int waiting = 0;
};

/// The key of that board's report; empty for any other operation.
std::string_view reportKeyOf(HTTP_STATE state) {
    const auto board = std::ranges::find(kBoards, state, &decltype(kBoards)::value_type::first);
    return board == kBoards.end() ? std::string_view() : board->second;
}

/// Nothing, once the board no longer stands: an adoption has dropped it.
Report stored(HTTP_STATE board) {
    const std::string_view key = reportKeyOf(board);
    if (key.empty() || !stands(board)) return {};
    const std::vector<std::string> parts = split(prefs().getString(key), ',');
    if (parts.size() != 3) return {};
    const auto runs = parseInt(parts[1]);
    const auto waiting = parseInt(parts[2]);
    if (parts[0].empty() || !runs || !waiting || *runs < 0 || *waiting < 0) return {};
    return {parts[0], *runs, *waiting};
}

std::string newName() {
    const int serial = prefs().getInt(kSerialKey) + 1;
    prefs().setInt(kSerialKey, serial);
    return fmt::format("{}-{}", platform().device().facts().uniqueId, serial);
}

void store(HTTP_STATE board, const Report& report) {
    const std::string_view key = reportKeyOf(board);
    if (report.value == 0 && report.waiting == 0) {
        prefs().remove(key);
        return settleStanding(board);
    }
    prefs().setString(key, fmt::format("{},{},{}", report.name, report.value, report.waiting));
    raiseStanding(board);
}

}  // namespace

void reportToTodaysBoard(HTTP_STATE board, int value) {
    if (value <= 0 || reportKeyOf(board).empty()) return;
    Report report = stored(board);
    if (report.name.empty()) {
        report = {newName(), value, 0};
    } else {
        report.waiting = saturatingAdd(report.waiting, value);
    }
    store(board, report);
}

int boardReportValue(HTTP_STATE state) {
    return stored(state).value;
}

std::string boardReportName(HTTP_STATE state) {
    return stored(state).name;
}

void boardReportBooked(HTTP_STATE state, const std::string& name) {
    if (reportKeyOf(state).empty()) return;
    const Report report = stored(state);
    // A report that cannot be read can never be booked, and would be sent for ever.
    if (report.name.empty()) return store(state, {});
    // The answer is an earlier report's, and the one that stands now has yet to go out.
    if (report.name != name) return;
    store(state, report.waiting > 0 ? Report{newName(), report.waiting, 0} : Report{});
}

}  // namespace tallowby
