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

    /// Every ball is booked: pays what the runs say at once, since the game may be closed or killed
    /// before the screen opens 2 to 4 s later, or later still behind an ad. The screen then shows
    /// what was paid, and the next menu start settles whatever it does not get to.
    void settleOnRuns();
    /// Ends a match in which every ball has been bowled.
    void ShowGameOver();
    /// Counts the game, and goes on when the ad that may follow it has closed.
    void afterInterstitial(ShowAdState state, Callback goAhead);
    /// Opens the screen, pays the result unless that is done, and reports it.
    Task present(MatchResult result);

    /// The sequence of a played-out match has ended: a rematch may be offered.
    Event<> wrappedUp;

private:
    MatchResult onRuns() const;
    void GoAheadAfterAdGameoverMultiPlayer() { start(GameOverAnimationPlay()); }
    Task GameOverAnimationPlay();
    void WinPanel();
    void LosePanel();
    void DrawPanel();
    /// Once a match, whichever ending comes first.
    void grant(MatchResult result);
    void fillPanel(MatchResult result);
    void flyPrize(MatchResult result);

    Match& match_;
    const MatchScoreboard& scoreboard_;
    MatchPlayers& players_;
    bool granted_ = false;
};

}  // namespace tallowby
