#pragma once

#include "batting/play/batting_engine.h"
#include "multiplayer/match/match_results.h"
#include "multiplayer/match/rules/turn_order.h"

namespace tallowby {

/// Plays the match ball by ball: bats the own ball and sends it, replays the opponent's, and hands
/// the turn over after each. Only the ball packets link the two devices.
class MatchTurns : public Owner {
public:
    MatchTurns(Match& match, BattingEngine& engine, MatchScoreboard& scoreboard, MatchResults& results);

    /// The countdown has run out.
    void begin();
    bool b_isGameStarted() const { return started_; }
    const TurnOrder& order() const { return order_; }
    /// Logs and drops a ball that is out of turn or cannot be replayed.
    void OpponentGamePlay(const GameData& opponentGameData);

    /// Both innings are complete, and the last ball has had its moment.
    Event<> finished;

private:
    void Ball_Throw();
    void onOwnBall(const Outcome& outcome);
    void onReplayedBall(const Outcome& outcome);
    /// What a replay books: the last one, what was paid on it.
    Outcome bookingOf(const Outcome& replayed) const;
    /// Named after the side whose turn has ended.
    void ChangeOpponentTurn();
    void ChangePlayerTurn();
    /// Puts that side's batsman at the crease, under his banner.
    void showTurn(Side side, int batId);
    void expectOpponent();
    void finishOnceHeard();
    void finishAfter(double seconds);
    void stop();

    Match& match_;
    BattingEngine& engine_;
    MatchScoreboard& scoreboard_;
    MatchResults& results_;
    TurnOrder order_;
    JobHandle changingSides_;
    JobHandle overdue_;
    /// The opponent's last ball, played out as its packet arrived: what its replay is to book.
    std::optional<Outcome> lastBall_;
    bool started_ = false;
};

}  // namespace tallowby
