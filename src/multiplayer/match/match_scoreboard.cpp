/*
 * Adds each ball to the scorer of the side that batted it, and plays confetti for two seconds when
 * that ball reaches a milestone. Both sides share book, but the player's path also notes the
 * running total in the match record and logs balls that score.
 */
#include "multiplayer/match/match_scoreboard.h"

#include "multiplayer/match/match_analytics.h"
#include "multiplayer/match/match_record.h"

namespace tallowby {
namespace {

constexpr double kConfettiSeconds = 2;

}  // namespace

MatchScoreboard::MatchScoreboard(Match& match)
    : match_(match),
      player_(match.view.hud.player.score, match.view.announcer),
      opponent_(match.view.hud.opponent.score, match.view.announcer) {
    for (Scorer* side : {&player_, &opponent_}) {
        side->keepStripAfterBall(match.lobby.overs);
        // Goes straight to book, so this empty opening entry is neither noted in the match record
        // nor logged.
        book(*side, Outcome{});
    }
}

void MatchScoreboard::CalculateAllThings(const Outcome& outcome) {
    book(player_, outcome);
    noteRecordedRuns(PLAYER_GAME_SCORE());
    if (outcome.score != 0) logRunsScored(match_.lobby, outcome.score);
}

void MatchScoreboard::book(Scorer& side, const Outcome& outcome) {
    if (side.CalculateAllThings(outcome).milestone == 0) return;
    Particles& confetti = match_.view.announcer.cross100RunsPS;
    confetti.play();
    confetti.after(kConfettiSeconds, [&confetti] { confetti.stop(); });
}

}  // namespace tallowby
