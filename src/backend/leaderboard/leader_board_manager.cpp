/*
 * Opens the challenge tab at each showing, raises the loading bar and checks the connection; an
 * online answer sends two requests. Their rows arrive by another path: a refilled signal, heard
 * while the panel is shown, leads to fill, which reads today's rows from the shared boards. Hiding
 * the panel empties the view.
 */
#include "backend/leaderboard/leader_board_manager.h"

#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "frame/connectivity.h"
#include "frame/offline_mode.h"

namespace tallowby {

LeaderBoardManager::LeaderBoardManager(Node& panel) : Behaviour(panel), view_(panel) {
    for (int panelNo = 0; panelNo < LeaderBoardMenuView::kTabCount; ++panelNo) {
        // panelNo is captured by value, because the loop variable is gone by the time a tab is
        // clicked.
        listen(view_.pages[panelNo].tab.clicked, [this, panelNo] { Button_ChoosePanel(panelNo); });
    }
    listenWhileShown(leaderboards().refilled, [this](Board board) {
        board.mode == BoardMode::Challenge ? AssignChallengeData() : AssignMultiPlayerData();
    });
}

void LeaderBoardManager::Button_ChoosePanel(int panelNo) {
    playClick();
    view_.choose(panelNo);
}

void LeaderBoardManager::onShow() {
    Button_ChoosePanel(LeaderBoardMenuView::kChallengeTab);
    view_.loadingBar.show();
    start(checkInternetConnection([this](bool online) { requestBoards(online); }));
}

void LeaderBoardManager::onHide() {
    view_.clear();
}

void LeaderBoardManager::requestBoards(bool online) {
    if (!online) return OffineScenarioSystem::instance().CheckNet(false);
    addHttpRequest(HTTP_STATE::UPDATE_CHALLENGE_TODAY_LEADERBOARD);
    addHttpRequest(HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD);
}

void LeaderBoardManager::fill(BoardMode mode) {
    view_.loadingBar.hide();
    view_.fill(mode, leaderboards().rows({mode, BoardPeriod::Today}));
}

}  // namespace tallowby
