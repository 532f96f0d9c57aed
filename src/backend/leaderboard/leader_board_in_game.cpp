/*
 * Shows the today and global boards of one mode as two tabbed pages, of which one is visible at a
 * time. Showing the view picks today and covers both pages; each refill of this mode's boards
 * uncovers and fills the page of its period, chosen or not. Hiding empties the lists, while the
 * rows themselves stay in the shared `leaderboards()`.
 */
#include "backend/leaderboard/leader_board_in_game.h"

#include "backend/leaderboard/board_list.h"
#include "backend/leaderboard/board_tab.h"

namespace tallowby {
namespace {

constexpr int kRowsInView = 5;
// One less than the rows in view, so a press keeps one row in sight: rows 0 to 4 are followed by 4
// to 8.
constexpr int kRowsPerArrow = 4;
constexpr float kTabHeight = 54;
constexpr float kGap = 8;
constexpr Vec2 kArrowSize{50, 34};

/// The two arrows straddle the foot of the list.
Node& addArrows(Node& panel, BoardList& list, const std::string& name) {
    Node& arrows = panel.add({.at = {0, -2}, .anchor = anchor::kBottom, .layer = 2, .hidden = true});
    for (const int index : {0, 1}) {
        // The first arrow goes up and stands on the left, the second down and on the right: their
        // centres are at -29 and 29, which leaves the gap of 8 between them.
        const int direction = index == 0 ? -1 : 1;
        auto& arrow = arrows.add<Button>(
            {.name = name + ":" + std::to_string(index),
             .at = {static_cast<float>(direction) * (kArrowSize.x + kGap) / 2, 0},
             .size = kArrowSize},
            ButtonLook{.box = theme::kPill, .icon = index == 0 ? "icons/arrow_up" : "icons/arrow_down"});
        list.listen(arrow.clicked, [&list, direction] { list.scrollByRows(direction * kRowsPerArrow); });
    }
    return arrows;
}

}  // namespace

LeaderBoardInGame::LeaderBoardInGame(const Place& place, BoardMode mode)
    : Node(place), today_(addPage(mode, BoardPeriod::Today)), global_(addPage(mode, BoardPeriod::Global)) {
    listen(today_.tab.clicked, [this] { ActiveTodayLeaderBoard(); });
    listen(global_.tab.clicked, [this] { ActiveGlobalLeaderBoard(); });
    // Refills are taken only while the view is shown. Rows that came earlier are not drawn on
    // showing; the cover stays until the next refill.
    listenWhileShown(leaderboards().refilled, [this, mode](Board board) {
        if (board.mode == mode) fill(board);
    });
}

LeaderBoardInGame::Page LeaderBoardInGame::addPage(BoardMode mode, BoardPeriod period) {
    const bool today = period == BoardPeriod::Today;
    const std::string prefix = today ? "today" : "global";
    const Vec2 corner = today ? anchor::kTopLeft : anchor::kTopRight;
    auto& tab = add<BoardTab>({.name = today ? "ActiveTodayLeaderBoard" : "ActiveGlobalLeaderBoard",
                               .size = {(size().x - kGap) / 2, kTabHeight},
                               .anchor = corner,
                               .pivot = corner},
                              today ? "TODAY" : "GLOBAL", today ? "icons/clock" : "icons/trophy");

    // The arrows hang half their height below the panel, so 17 is kept free for them. A view 500
    // high leaves a panel of 421 after the tab and the gap.
    const float arrowRoom = kArrowSize.y / 2;
    const Vec2 panelSize = size() - Vec2{0, kTabHeight + kGap + arrowRoom};
    auto& panel = add<Panel>({.name = prefix + "LeaderBoardPanel",
                              .at = {0, kTabHeight + kGap},
                              .size = panelSize,
                              .anchor = anchor::kTop,
                              .pivot = anchor::kTop},
                             theme::kWell);
    auto& list = panel.add<BoardList>(
        {.name = prefix + "DataArray", .at = {0, -5}, .size = panelSize - Vec2{2 * kGap, 2 * kGap + 6}}, mode,
        kRowsInView);
    // No screen asks for a global board, so its wait must not look like one that is about to end.
    Node& loadingBar = today ? addLoadingLook(list, "loadingTodayBar")
                             : addEmptyLook(list, "loadingGlobalBar", "No global standings to show yet.");
    return {tab, panel, list, loadingBar, addArrows(panel, list, prefix + "LeaderBoardArrow")};
}

void LeaderBoardInGame::onShow() {
    ActiveTodayLeaderBoard();
    for (const Page* page : {&today_, &global_}) page->loadingBar.show();
}

void LeaderBoardInGame::onHide() {
    // An emptied list treats its next fill as a first appearance, so the rows pop in again when
    // the view is next shown. The cover is a child of the list but not of its scrolled content,
    // and so survives the clearing.
    for (const Page* page : {&today_, &global_}) {
        page->list.clear();
        page->arrows.hide();
    }
}

void LeaderBoardInGame::choose(BoardPeriod period) {
    const bool today = period == BoardPeriod::Today;
    today_.tab.setChosen(today);
    today_.panel.setActive(today);
    global_.tab.setChosen(!today);
    global_.panel.setActive(!today);
}

void LeaderBoardInGame::fill(Board board) {
    const Page& page = board.period == BoardPeriod::Today ? today_ : global_;
    const BoardRows& rows = leaderboards().rows(board);
    // Hidden even when no rows came, since the list then shows its own empty notice.
    page.loadingBar.hide();
    page.list.fill(rows);
    // The arrows appear from the sixth row on, the same point at which the list makes room for its
    // scroll bar.
    page.arrows.setActive(rows.size() > kRowsInView);
}

}  // namespace tallowby
