#pragma once

#include "multiplayer/match/match_turns.h"

namespace tallowby {

/// Takes a match from the loaded scene to its first ball: set-up, ready handshake and countdown.
///
/// The side that starts says it is ready. The client answers that for the other side, and calls
/// StartGame on each side when it has heard the other.
class MatchStart : public Owner {
public:
    MatchStart(Match& match, BattingEngine& engine, MatchTurns& turns);

    void setUp();
    void openHandshake();
    void StartGame();

private:
    void takeGuard();
    Task StartGameTimer(int time);

    Match& match_;
    BattingEngine& engine_;
    MatchTurns& turns_;
    JobHandle countdown_;
};

}  // namespace tallowby
