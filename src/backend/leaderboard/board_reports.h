#pragma once

#include <string>

#include "contracts/http_state.h"

/// What a won Challenge or a won match adds to today's boards stands like any update until the
/// backend has booked it. Today's boards add up what they are sent, so each report goes under a name
/// of its own, which the backend books once however often it arrives; what is won while one is on
/// its way waits for the next report.
namespace tallowby {

/// Adds to what stands for that today board: a Challenge's runs, or a match's win.
void reportToTodaysBoard(HTTP_STATE board, int value);
/// What the next request of that board carries, and under which name: nothing when nothing stands.
int boardReportValue(HTTP_STATE state);
std::string boardReportName(HTTP_STATE state);
/// The backend has booked the report of that name: what waited behind it goes next. A report that
/// cannot be read is dropped at any answer; one of another name is left to go out.
void boardReportBooked(HTTP_STATE state, const std::string& name);

}  // namespace tallowby
