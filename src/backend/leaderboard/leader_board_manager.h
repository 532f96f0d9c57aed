#pragma once

#include "backend/leaderboard/leader_board_menu_view.h"
#include "engine/registry.h"

namespace tallowby {

/// The menu's leaderboard panel. Each time it is shown it asks for today's two boards.
class LeaderBoardManager : public Behaviour, public Singleton<LeaderBoardManager> {
public:
    explicit LeaderBoardManager(Node& panel);

    void Button_ChoosePanel(int panelNo);
    void AssignChallengeData() { fill(BoardMode::Challenge); }
    void AssignMultiPlayerData() { fill(BoardMode::Multiplayer); }
    /// The menu decides where it leads.
    Button& backButton() const { return view_.frame.backButton(); }

private:
    void onShow() override;
    void onHide() override;

    void requestBoards(bool online);
    void fill(BoardMode mode);

    LeaderBoardMenuView view_;
};

}  // namespace tallowby
