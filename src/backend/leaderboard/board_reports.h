#pragma once

#include <string>

#include "contracts/http_state.h"

/// The runs that a won Challenge adds to today's board stand like any update until the backend has
/// booked them. Today's board adds up what it is sent, so each report goes under a name of its own,
/// which the backend books once however often it arrives; runs won while one is on its way wait for
/// the next report.
namespace tallowby {

/// Adds to what stands for today's Challenge board.
void reportToTodaysBoard(int runs);
/// What the next request of that board carries, and under which name: nothing when nothing stands.
int boardReportRuns(HTTP_STATE state);
std::string boardReportName(HTTP_STATE state);
/// The backend has booked the report of that name: the runs that waited behind it go next.
void boardReportBooked(HTTP_STATE state, const std::string& name);

}  // namespace tallowby
