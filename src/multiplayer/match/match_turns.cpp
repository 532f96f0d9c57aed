#include "multiplayer/match/match_turns.h"

#include "batting/play/replayed_outcome.h"
#include "engine/app.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "platform/log.h"

namespace tallowby {
namespace {

constexpr double kChangeSidesSeconds = 2;
constexpr double kNextBallSeconds = 3;
/// The batter of the last ball waits longer, for the other device to replay it.
constexpr double kResultAfterOwnBall = 4;
constexpr double kResultAfterReplay = 2;
/// Three times as long as the opponent's turn takes, from the own booking to his packet.
constexpr double kOverdueSeconds = 30;

ReadyForGame readyMatchData() {
    return relayClient().opponentMatchData.value_or(ReadyForGame());
}

}  // namespace

MatchTurns::MatchTurns(Match& match, BattingEngine& engine, MatchScoreboard& scoreboard,
                       MatchResults& results)
    : match_(match),
      engine_(engine),
      scoreboard_(scoreboard),
      results_(results),
      order_(match.lobby.overs, match.startsFirst) {
    listen(engine_.ownBallEnded, [this](const Outcome& outcome) { onOwnBall(outcome); });
    listen(engine_.replayEnded, [this](const Outcome& outcome) { onReplayedBall(outcome); });
    listen(match_.ended, [this] { stop(); });
    // First of all, for his ready packet.
    expectOpponent();
}

void MatchTurns::begin() {
    if (match_.isOver() || std::exchange(started_, true)) return;
    const Side starter = order_.isFirstTurn() ? Side::Player : Side::Opponent;
    match_.view.field.batsman.animator().stopPlayback();
    match_.view.announcer.tapToplay.hide();
    match_.view.hud.lightUp(starter);
    if (starter == Side::Opponent) {
        expectOpponent();
        return ChangePlayerTurn();
    }
    Ball_Throw();
    ChangeOpponentTurn();
}

void MatchTurns::Ball_Throw() {
    overdue_.cancel();
    engine_.PlayHandMovement();
    engine_.ThrowBall();
}

void MatchTurns::OpponentGamePlay(const GameData& opponentGameData) {
    if (match_.isOver() || !order_.awaitsOpponentBall()) {
        return logError("Dropped ball packet {}: it is out of turn", opponentGameData.packetId);
    }
    BallRecord record = recordOf(opponentGameData);
    if (!canReplay(record)) {
        return logError("Dropped ball packet {}: it cannot be replayed", opponentGameData.packetId);
    }
    begin();
    overdue_.cancel();
    if (order_.awaitsLastBall()) {
        match_.decide();
        // Replays are deterministic, so the ball is played out at once, and the screen books what the
        // server's verdict will replay too. The verdict is asked for now: a kill or a closed window
        // during the replay on screen loses nothing.
        lastBall_ = replayedOutcome(record, engine_.rules());
        results_.settle();
    }
    order_.beginReplay();
    engine_.replay(std::move(record), {.sixerValue = readyMatchData().batSixerValue,
                                       .selectedBatType = match_.link.opponentSelectedBatType});
}

void MatchTurns::onOwnBall(const Outcome& outcome) {
    if (match_.isOver()) return;
    scoreboard_.CalculateAllThings(outcome);
    noteRecordedRuns(scoreboard_.PLAYER_GAME_SCORE());
    order_.bookOwnBall();
    match_.view.hud.lightUp(Side::Opponent);
    relayClient().SendPlayerData(MessageId::gameData);
    changingSides_.replace(after(kChangeSidesSeconds, [this] { ChangePlayerTurn(); }));
    if (!order_.isComplete()) return expectOpponent();
    finishOnceHeard();
}

void MatchTurns::onReplayedBall(const Outcome& outcome) {
    if (match_.isOver()) return;
    scoreboard_.CalculateOpponentAllThings(bookingOf(outcome));
    order_.bookReplay();
    if (order_.isComplete()) return finishAfter(kResultAfterReplay);
    match_.view.hud.lightUp(Side::Player);
    changingSides_.replace(after(kChangeSidesSeconds, [this] { ChangeOpponentTurn(); }));
    after(kNextBallSeconds, [this] { Ball_Throw(); });
}

Outcome MatchTurns::bookingOf(const Outcome& replayed) const {
    if (!lastBall_ || (lastBall_->typeBall == replayed.typeBall && lastBall_->score == replayed.score))
        return replayed;
    // The result was paid on the ball as it was played out first, and the screen must agree with it.
    logError("The last replay booked {} where its packet gave {}", replayed.typeBall, lastBall_->typeBall);
    Outcome paid = *lastBall_;
    paid.Balls = replayed.Balls;
    return paid;
}

void MatchTurns::ChangeOpponentTurn() {
    showTurn(Side::Player, match_.link.selecetedBatId);
}

void MatchTurns::ChangePlayerTurn() {
    showTurn(Side::Opponent, readyMatchData().batID);
}

void MatchTurns::showTurn(Side side, int batId) {
    const Field& field = match_.view.field;
    match_.view.hud.raiseBanner(side);
    field.kit.ChangeMyColor(side == Side::Player);
    field.batsman.setBat(batId);
}

void MatchTurns::expectOpponent() {
    // Again and again, because any packet that shows him present ends the wait, also one of no use to
    // the turns, such as a resend request.
    overdue_.replace(
        every(kOverdueSeconds, kOverdueSeconds, [] { relayClient().presence.noteOverduePeer(); }));
}

void MatchTurns::finishOnceHeard() {
    if (relayClient().Connected()) return finishAfter(kResultAfterOwnBall);
    // A peer that never hears this ball wins by forfeit, so runs must not make a second winner here.
    listen(relayClient().peerCaughtUp, [this] { finishAfter(kResultAfterOwnBall); });
}

void MatchTurns::finishAfter(double seconds) {
    match_.decide();
    results_.settle();
    engine_.StopAllAnimations();
    after(seconds, [this] { finished.raise(); });
}

void MatchTurns::stop() {
    cancelJobs();
    match_.view.announcer.tapToplay.hide();
    engine_.StopGame();
    engine_.setGameOver(true);
}

}  // namespace tallowby
