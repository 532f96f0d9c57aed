#pragma once

#include "batting/play/scorer.h"
#include "multiplayer/match/match.h"

namespace tallowby {

/// Books both innings. No runs ever come from the peer: his are what the replays score here.
class MatchScoreboard {
public:
    explicit MatchScoreboard(Match& match);

    void CalculateAllThings(const Outcome& outcome);
    void CalculateOpponentAllThings(const Outcome& outcome) { book(opponent_, outcome); }

    int PLAYER_GAME_SCORE() const { return player_.innings().GAME_SCORE(); }
    int OPPONENT_GAME_SCORE() const { return opponent_.innings().GAME_SCORE(); }

private:
    void book(Scorer& side, const Outcome& outcome);

    Match& match_;
    Scorer player_;
    Scorer opponent_;
};

}  // namespace tallowby
