#pragma once

#include "backend/leaderboard/boards.h"
#include "ui/scroll_view.h"

namespace tallowby {

/// A board's rows in a scrolling list: the one view behind every leaderboard on screen. The texts
/// of row N are named "playerRank:N", "playerName:N" and "playerRuns:N".
class BoardList : public Node {
public:
    /// The rows are as high as it takes for `rowsInView` of them to fill the place.
    BoardList(const Place& place, BoardMode mode, float rowsInView);

    /// Scrolls to the player's own row. With no rows, says that the board is empty.
    void fill(const BoardRows& rows);
    /// Shows nothing at all.
    void clear();
    /// Negative is towards the top.
    void scrollByRows(int rows);

private:
    float rowPitch() const { return size().y / rowsInView_; }

    BoardMode mode_;
    float rowsInView_;
    ScrollView& scroll_;
    Node& emptyNotice_;
};

/// Ghost rows and a spinner, which cover the parent while a board is on its way.
Node& addLoadingLook(Node& parent, std::string name);
/// A trophy and a line of text, which cover the parent where there are no rows to show.
Node& addEmptyLook(Node& parent, std::string name, std::string text);

}  // namespace tallowby
