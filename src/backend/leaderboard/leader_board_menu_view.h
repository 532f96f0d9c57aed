#pragma once

#include <array>

#include "backend/leaderboard/board_list.h"
#include "backend/leaderboard/board_tab.h"
#include "backend/leaderboard/podium.h"
#include "ui/screen_frame.h"

namespace tallowby {

/// A tab for each mode, with today's podium on the left and its list on the right.
struct LeaderBoardMenuView {
    static constexpr int kMultiplayerTab = 0;
    static constexpr int kChallengeTab = 1;
    static constexpr int kTabCount = 2;

    struct Page {
        BoardTab& tab;
        Node& panel;
        Podium& podium;
        BoardList& list;
    };

    explicit LeaderBoardMenuView(Node& parent);

    void choose(int panelNo) const;
    void fill(BoardMode mode, const BoardRows& rows) const;
    void clear() const;

    ScreenFrame& frame;
    std::array<Page, kTabCount> pages;
    Node& loadingBar;
};

}  // namespace tallowby
