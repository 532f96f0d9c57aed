#pragma once

#include "multiplayer/match/match_settlement.h"
#include "multiplayer/match/match_turns.h"

namespace tallowby {

/// The four ways in which a match ends early: a forfeit won or lost, a quit, and a lost connection.
class MatchForfeits : public Owner {
public:
    MatchForfeits(Match& match, const MatchTurns& turns, MatchResults& results);

    /// An opponent who stays away forfeits only while he still has balls to bat.
    bool isClaimable() const;

    /// The opponent has quit, or stayed away too long.
    void PlayerLeftGameOver();
    /// This side stayed away too long, and the opponent has claimed the match.
    void OpenGamePanelUserLoseGame();
    void OpenNetworkPopup();
    /// The back key's way into and out of the exit popup.
    void toggleExitPopup();

private:
    /// Something of this side's has reached the opponent: its ready packet went out, or his came.
    bool hasReachedPeer() const;
    /// The opponent never came into the match: no one wins it, and both fees come back.
    void voidMatch();
    void withdrawResult();
    void leaveRoom();
    /// A verdict that came while this side still plays shows its screen.
    void showVerdict(const Settlement& settlement);
    void GoAheadAfterAdPlayerLeftGameOver() { start(OpenGamePanelUserLeft()); }
    void GoAheadAfterAdUserLoseGameGameOver() { start(OpenGamePanelLose()); }
    Task OpenGamePanelUserLeft();
    Task OpenGamePanelLose() { return results_.present(MatchResult::Loss); }
    void Button_IngameHome();
    void Button_ExitGame_No();
    void Button_ExitGame_Yes();
    void Button_CloseNetworkPopup();

    Match& match_;
    const MatchTurns& turns_;
    MatchResults& results_;
};

}  // namespace tallowby
