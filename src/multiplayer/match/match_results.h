#pragma once

#include "multiplayer/match/match_players.h"
#include "multiplayer/match/match_scoreboard.h"
#include "multiplayer/match/match_settlement.h"
#include "services/ads/ad_states.h"

namespace tallowby {

/// The result screen's sequence, for a match that was played out and for a forfeit alike.
class MatchResults : public Owner {
public:
    MatchResults(Match& match, const MatchScoreboard& scoreboard, MatchPlayers& players);

    /// The match is decided on this device, by its balls or a forfeit: it asks for the server's
    /// verdict at once, unless it did already, since the game may be closed or killed before the
    /// screen opens 2 to 4 s later, or later still behind an ad. The screen hands over what the
    /// verdict booked, and the next menu start whatever it does not get to.
    bool settle();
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
    /// The screen says what the server judged, also where this side saw the match end otherwise.
    void onVerdict(const Settlement& settlement);
    void GoAheadAfterAdGameoverMultiPlayer() { start(GameOverAnimationPlay()); }
    Task GameOverAnimationPlay();
    void WinPanel();
    void LosePanel();
    void DrawPanel();
    void fillPanel(MatchResult result);
    void showScores() const;
    void flyPrize(MatchResult result);

    Match& match_;
    const MatchScoreboard& scoreboard_;
    MatchPlayers& players_;
    /// What the server's verdict gives this side, once it has come.
    std::optional<MatchResult> verdict_;
    /// The server judged the match void: no result is shown.
    bool voided_ = false;
    /// The runs of the balls that the server booked, once its verdict has come.
    std::optional<std::pair<int, int>> verdictRuns_;
    /// What the screen shows, once it is open.
    std::optional<MatchResult> shown_;
};

}  // namespace tallowby
