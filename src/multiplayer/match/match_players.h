#pragma once

#include "multiplayer/match/match.h"

namespace tallowby {

/// Who is playing: the two names and pictures on the scoreboard, and the cards behind them.
class MatchPlayers : public Owner {
public:
    explicit MatchPlayers(Match& match);

    /// Fills the scoreboard's two panels.
    void show();
    PlayerSummary opponent() const;
    /// Moves the opponent on by what the result gave him, which a rematch then shows too.
    void previewOpponentXp(int gain);
    /// The player's card if it is open, else the opponent's. False when neither is.
    bool closeOneCard();

private:
    void HandleAction(const Picture& texture);
    void Button_OpenPlayerCardPanel();
    void Button_OpenOpponentCardPanel();
    void Button_ClosePlayerCardPanel() { view_.playerCardPanel.hide(); }
    void Button_CloseOpponentCardPanel() { view_.opponentCardPanel.hide(); }

    MatchView& view_;
    PlayerData opponentData_;
    Picture tempOpponentImage_ = playerDefaultImage(0);
};

}  // namespace tallowby
