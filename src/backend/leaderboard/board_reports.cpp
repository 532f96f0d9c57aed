#include "backend/leaderboard/board_reports.h"

#include <fmt/format.h>

#include "backend/standing_updates.h"
#include "engine/app.h"
#include "platform/text.h"
#include "player/record/coded_number.h"

namespace tallowby {
namespace {

constexpr HTTP_STATE kBoard = HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD;
/// "name,runs,waiting": the report on its way, and the runs won since.
constexpr std::string_view kReportKey = "TodayBoardReport";
/// Counts the reports of this device, whose id makes each name the account's own.
constexpr std::string_view kSerialKey = "TodayBoardReportSerial";

struct Report {
    std::string name;
    int runs = 0;
    int waiting = 0;
};

/// Nothing, once today's board no longer stands: an adoption has dropped it.
Report stored() {
    if (!stands(kBoard)) return {};
    const std::vector<std::string> parts = split(prefs().getString(kReportKey), ',');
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

void store(const Report& report) {
    if (report.runs == 0 && report.waiting == 0) {
        prefs().remove(kReportKey);
        return settleStanding(kBoard);
    }
    prefs().setString(kReportKey, fmt::format("{},{},{}", report.name, report.runs, report.waiting));
    raiseStanding(kBoard);
}

}  // namespace

void reportToTodaysBoard(int runs) {
    if (runs <= 0) return;
    Report report = stored();
    if (report.name.empty()) {
        report = {newName(), runs, 0};
    } else {
        report.waiting = saturatingAdd(report.waiting, runs);
    }
    store(report);
}

int boardReportRuns(HTTP_STATE state) {
    return state == kBoard ? stored().runs : 0;
}

std::string boardReportName(HTTP_STATE state) {
    return state == kBoard ? stored().name : "";
}

void boardReportBooked(HTTP_STATE state, const std::string& name) {
    const Report report = stored();
    if (state != kBoard || name.empty() || report.name != name) return;
    store(report.waiting > 0 ? Report{newName(), report.waiting, 0} : Report{});
}

}  // namespace tallowby
