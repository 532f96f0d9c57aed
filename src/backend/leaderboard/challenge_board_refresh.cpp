/*
 * Keeps asking for today's Challenge board until a refill arrives. `begin` schedules the first
 * ask, and each ask sets up the next through the retry pace. One flag holds back a new request
 * while one is unanswered; a failure clears it, and a refill stops the timers.
 */
#include "backend/leaderboard/challenge_board_refresh.h"

#include "backend/leaderboard/board_reports.h"
#include "backend/leaderboard/boards.h"
#include "contracts/request_entry.h"
#include "engine/app.h"

namespace tallowby {
namespace {

constexpr double kFirstAskSeconds = 0.1;

}  // namespace

ChallengeBoardRefresh::ChallengeBoardRefresh() {
    listen(leaderboards().refilled, [this](Board board) {
        if (board.mode == BoardMode::Challenge) LeaderboardDataGetAndAssign();
    });
    listen(leaderboards().failed, [this](Board board) {
        if (board.mode == BoardMode::Challenge) isGetValueCalled_ = false;
    });
}

void ChallengeBoardRefresh::report(int score) {
    // Stored before the request is made, because the request's body reads its value and name from
    // what stands.
    reportToTodaysBoard(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD, score);
    addHttpRequest(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD);
}

void ChallengeBoardRefresh::begin() {
    // A revived innings has a second result, which needs the board again.
    isGetValueCalled_ = false;
    repeat_.reset();
    first_.replace(after(kFirstAskSeconds, [this] { askAgain(); }));
}

void ChallengeBoardRefresh::askAgain() {
    Get_LeaderboardValue();
    // Scheduled even when the flag held the request back, so that a later failure finds a retry
    // still to come.
    repeat_.retryAnew([this] { askAgain(); });
}

void ChallengeBoardRefresh::Get_LeaderboardValue() {
    if (!std::exchange(isGetValueCalled_, true))
        addHttpRequest(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD);
}

void ChallengeBoardRefresh::LeaderboardDataGetAndAssign() {
    // Before this result's own request has gone out, the reply is an earlier one's.
    if (!isGetValueCalled_) return;
    logDebug("LeaderboardDataGetAndAssign  Cancel Invoke");
    first_.cancel();
    repeat_.reset();
}

}  // namespace tallowby
