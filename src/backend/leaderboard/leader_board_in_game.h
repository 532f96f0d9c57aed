#pragma once

#include "backend/leaderboard/boards.h"
#include "engine/node.h"

namespace tallowby {

class BoardList;
class BoardTab;

/// The board on a result panel, with a today and a global tab. Each time it is shown it waits,
/// and fills itself when a reply comes; sending the request is left to the scene.
class LeaderBoardInGame : public Node {
public:
    /// A size that suits it. Anything from 380x320 upwards works; it does not stretch.
    static constexpr Vec2 kSize{460, 390};

    LeaderBoardInGame(const Place& place, BoardMode mode);

    void ActiveTodayLeaderBoard() { choose(BoardPeriod::Today); }
    void ActiveGlobalLeaderBoard() { choose(BoardPeriod::Global); }

private:
    struct Page {
        BoardTab& tab;
        Node& panel;
        BoardList& list;
        Node& loadingBar;
        Node& arrows;
    };

    void onShow() override;
    void onHide() override;

    Page addPage(BoardMode mode, BoardPeriod period);
    void choose(BoardPeriod period);
    void fill(Board board);

    Page today_;
    Page global_;
};

}  // namespace tallowby
