#include "backend/leaderboard/challenge_board_refresh.h"

#include "backend/leaderboard/boards.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr double kFirstAskSeconds = 0.1;
constexpr double kRepeatSeconds = 10;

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
    EconomyManager::instance().challengeGamePlayScore = score;
    addHttpRequest(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD);
}

void ChallengeBoardRefresh::begin() {
    EconomyManager::instance().challengeGamePlayScore = 0;
    // A revived innings has a second result, which needs the board again.
    isGetValueCalled_ = false;
    repeat_.replace(every(kFirstAskSeconds, kRepeatSeconds, [this] { Get_LeaderboardValue(); }));
}

void ChallengeBoardRefresh::Get_LeaderboardValue() {
    if (!std::exchange(isGetValueCalled_, true))
        addHttpRequest(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD);
}

void ChallengeBoardRefresh::LeaderboardDataGetAndAssign() {
    // Before this result's own request has gone out, the reply is an earlier one's.
    if (!isGetValueCalled_) return;
    logDebug("LeaderboardDataGetAndAssign  Cancel Invoke");
    repeat_.cancel();
}

}  // namespace tallowby
