#pragma once

#include "multiplayer/match/match_players.h"
#include "multiplayer/match/match_scoreboard.h"
#include "services/ads/ad_states.h"

namespace tallowby {

/// The result screen's sequence, for a match that was played out and for a forfeit alike.
class MatchResults : public Owner {
public:
    MatchResults(Match& match, const MatchScoreboard& scoreboard, MatchPlayers& players)
        : match_(match), scoreboard_(scoreboard), players_(players) {}

    /// Pays the result at once, unless one is paid already, since the game may be closed or killed
    /// before the screen opens 2 to 4 s later, or later still behind an ad. The screen then shows
    /// what was paid, and the next menu start settles whatever it does not get to.
    bool settle(MatchResult result);
    /// Every ball is booked: the runs give the result.
    void settleOnRuns();
    /// The opponent's last ball, whose replay is about to begin, scores `runs`.
    void settleOnLastReplay(int runs);
    /// Ends a match in which every ball has been bowled.
    void ShowGameOver();
    /// Counts the game, and goes on when the ad that may follow it has closed.
    void afterInterstitial(ShowAdState state, Callback goAhead);
    /// Opens the screen for the result that was paid, and reports it.
    Task present(MatchResult result);

    /// The sequence of a played-out match has ended: a rematch may be offered.
    Event<> wrappedUp;

private:
    MatchResult onRuns() const;
    /// Writes the peer's result into his profile.
    void tellPeer(MatchResult peersResult);
    void GoAheadAfterAdGameoverMultiPlayer() { start(GameOverAnimationPlay()); }
    Task GameOverAnimationPlay();
    void WinPanel();
    void LosePanel();
    void DrawPanel();
    void fillPanel(MatchResult result);
    void flyPrize(MatchResult result);

    Match& match_;
    const MatchScoreboard& scoreboard_;
    MatchPlayers& players_;
};

}  // namespace tallowby
