/*
 * Builds the leaderboard screen once and afterwards switches and refills what it built. Both pages
 * lie over one sheet that belongs to the frame, each in a panel of its own, so choosing a tab
 * means activating one panel and resizing the tabs. Rows go to a page by their mode, whether or
 * not it is the one in front.
 */
#include "backend/leaderboard/leader_board_menu_view.h"

namespace tallowby {
namespace {

constexpr float kTabWidth = 270;
constexpr float kRestingTabHeight = 60;
constexpr float kChosenTabHeight = 70;
constexpr float kRowsInView = 7.5f;
constexpr Vec2 kSheetSize{750, ScreenFrame::kContentSize.y - 8};
// Half of the width that the sheet leaves free: as an offset from the middle it brings the sheet
// flush to the right edge.
constexpr float kSheetX = (ScreenFrame::kContentSize.x - kSheetSize.x) / 2;
const Place kListPlace{.at = {kSheetX, -4}, .size = kSheetSize - Vec2{64, 72}};

ScreenFrame& addFrame(Node& parent) {
    auto& frame = parent.add<ScreenFrame>(wholeParent(), "TODAY'S LEADERBOARD", "GotoMainMenu");
    frame.content()
        .add<Panel>({.at = {kSheetX, 0}, .size = kSheetSize})
        .add<Panel>({.at = {0, -4}, .size = kListPlace.size + Vec2{24, 24}}, theme::kWell);
    return frame;
}

LeaderBoardMenuView::Page addPage(ScreenFrame& frame, int panelNo, BoardMode mode) {
    const bool challenge = mode == BoardMode::Challenge;
    const std::string number = std::to_string(panelNo);
    // Both tabs hang by their right edges from the header's right edge, so -270 - 12 puts the
    // challenge tab to the left of the multiplayer one with a gap of 12, though its number is the
    // higher.
    auto& tab = frame.header().add<BoardTab>({.name = "Button_ChoosePanel:" + number,
                                              .at = {challenge ? -kTabWidth - 12 : 0, 0},
                                              .size = {kTabWidth, kRestingTabHeight},
                                              .anchor = anchor::kRight,
                                              .pivot = anchor::kRight},
                                             challenge ? "CHALLENGE" : "MULTIPLAYER",
                                             challenge ? "icons/target" : "icons/versus");
    Node& panel = frame.content().add(wholeParent("mainObjectPanel:" + number, true));
    auto& podium = panel.add<Podium>(
        {.at = {8, -6}, .size = Podium::kSize, .anchor = anchor::kBottomLeft, .pivot = anchor::kBottomLeft},
        mode);
    Place listPlace = kListPlace;
    listPlace.name = challenge ? "challengeDataArray" : "multiplayerDataArray";
    return {tab, panel, podium, panel.add<BoardList>(listPlace, mode, kRowsInView)};
}

}  // namespace

// The frame is declared first because the pages and the loading bar are built inside it. The pages
// must stand in the order of the tab constants, which index them. The loading bar hangs from the
// content, not from a page, so choose leaves it alone.
LeaderBoardMenuView::LeaderBoardMenuView(Node& parent)
    : frame(addFrame(parent)),
      pages{addPage(frame, kMultiplayerTab, BoardMode::Multiplayer),
            addPage(frame, kChallengeTab, BoardMode::Challenge)},
      loadingBar(addLoadingLook(frame.content().add(kListPlace), "loadingBar")) {}

void LeaderBoardMenuView::choose(int panelNo) const {
    for (int i = 0; i < kTabCount; ++i) {
        const bool chosen = i == panelNo;
        pages[i].tab.setChosen(chosen);
        pages[i].tab.setSize({kTabWidth, chosen ? kChosenTabHeight : kRestingTabHeight});
        pages[i].panel.setActive(chosen);
    }
}

void LeaderBoardMenuView::fill(BoardMode mode, const BoardRows& rows) const {
    const Page& page = pages[mode == BoardMode::Challenge ? kChallengeTab : kMultiplayerTab];
    page.podium.fill(rows);
    page.list.fill(rows);
}

void LeaderBoardMenuView::clear() const {
    for (const Page& page : pages) {
        page.podium.fill({});
        page.list.clear();
    }
}

}  // namespace tallowby
