/*
 * Pays the match on record when a server verdict arrives. The run-wide listener hands each verdict
 * to settleByVerdict, which matches it to the record, translates it into a result, closes the
 * record, pays or refunds, and then raises the event that matchSettled exposes. Where the verdict
 * leaves the result to the balls, both sides' booked packets are replayed to count the runs.
 */
#include "multiplayer/match/match_settlement.h"

#include <algorithm>

#include "backend/rooms/room_contracts.h"
#include "batting/play/replayed_outcome.h"
#include "engine/app.h"
#include "engine/owner.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/match_rewards.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "platform/json_reader.h"
#include "player/record/coded_number.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

/// Hears the server's verdicts for the whole run.
struct VerdictListener : Owner {
    VerdictListener() {
        listen(roomState().verdictGiven, [](const MatchVerdict& given) { settleByVerdict(given); });
    }
    Event<const Settlement&> settled;
};

VerdictListener& verdictListener() {
    return runWide<VerdictListener>();
}

// Unreadable text, a record that cannot be replayed and a negative score all give 0, so one bad
// packet does not stop the count. Such a ball still uses up its place among those counted.
int runsOfBall(const std::string& text) {
    try {
        GameData packet;
        packet.SetJson(JsonReader::parse(text));
        const std::optional<Outcome> outcome = replayedOutcome(recordOf(packet), {});
        return outcome ? std::max(0, outcome->score) : 0;
    } catch (const std::exception& error) {
        logError("A booked ball does not read: {}", error.what());
        return 0;
    }
}

// Refunds the charge kept in the record, not the lobby's present price.
void giveBack(const Charge& paid) {
    EconomyManager::instance().AddCoins(paid.coins);
    EconomyManager::instance().AddEnergy(paid.energy);
}

/// What the verdict gives this side; none for a void, and nothing for a verdict that says nothing.
std::optional<std::optional<MatchResult>> resultOf(const MatchVerdict& given) {
    switch (given.whoWinner) {
        case verdict::kWon: return MatchResult::Win;
        case verdict::kLost: return MatchResult::Loss;
        // An outer value with an empty inner one: settleByVerdict refunds and closes the record.
        // The default below gives an empty outer one, which leaves the record open and pays
        // nothing.
        case verdict::kVoid: return std::optional<MatchResult>{};
        case verdict::kBallsDecide: return resultOfBookedBalls(given);
        default: return std::nullopt;
    }
}

}  // namespace

void listenForVerdicts() {
    verdictListener();
}

void askMatchVerdict() {
    listenForVerdicts();
    askForVerdict();
}

Event<const Settlement&>& matchSettled() {
    return verdictListener().settled;
}

int runsOfBookedBalls(const std::vector<std::string>& balls, int ballsPerSide) {
    // A negative limit becomes 0 before the cast, since -1 as a size would be huge and let every
    // ball count. With 8 balls booked and 6 per side, the first 6 count.
    const std::size_t counted = std::min(balls.size(), static_cast<std::size_t>(std::max(0, ballsPerSide)));
    int runs = 0;
    for (std::size_t ball = 0; ball < counted; ++ball) runs = saturatingAdd(runs, runsOfBall(balls[ball]));
    return runs;
}

MatchResult resultOfBookedBalls(const MatchVerdict& given) {
    return tallowby::resultOf(runsOfBookedBalls(given.ownBalls, given.ballsPerSide),
                              runsOfBookedBalls(given.opponentBalls, given.ballsPerSide));
}

bool settleByVerdict(const MatchVerdict& given) {
    if (!isMatchOnRecord()) return false;
    // A copy, because the payment below still reads the lobby, charge and runs after the record
    // has been closed.
    const RecordedMatch match = recordedMatch();
    if (given.matchId != match.id) {
        logWarning("A verdict on match \"{}\" settles nothing of match \"{}\"", given.matchId, match.id);
        return false;
    }
    const std::optional<std::optional<MatchResult>> result = resultOf(given);
    if (!result) {
        logError("The verdict on match \"{}\" says {}, which pays nothing", given.matchId, given.whoWinner);
        return false;
    }
    Settlement settlement{.matchId = match.id, .whoWinner = given.whoWinner, .result = *result};
    // The screens show the runs of what the relay booked, so that both tell one match.
    if (*result) {
        settlement.runs = std::pair(runsOfBookedBalls(given.ownBalls, given.ballsPerSide),
                                    runsOfBookedBalls(given.opponentBalls, given.ballsPerSide));
    }
    logDebug("Match {} is settled by the verdict {}", match.id, given.whoWinner);
    // Closed before anything is paid: another verdict on this match then stops at the first check,
    // even if it arrives while the payment is being booked.
    closeMatchRecord();
    if (!*result) {
        giveBack(match.paid);
        // The player who left and is judged kLost reaches neither branch: paid stays false, yet
        // the record is closed and the event still goes out. A loss decided by the balls is
        // granted even if he left.
        settlement.paid = true;
    } else if (given.whoWinner != verdict::kLost || !match.hasLeft) {
        // The career total takes the replayed runs only when the balls decided; otherwise it takes
        // the runs noted in the record during play.
        const int runs = given.whoWinner == verdict::kBallsDecide
                             ? runsOfBookedBalls(given.ownBalls, given.ballsPerSide)
                             : match.runs;
        grantResult(**result, match.lobby, runs);
        settlement.paid = true;
    }
    // Raised last, so that listeners find the coins and bag already reserved.
    verdictListener().settled.raise(settlement);
    return true;
}

}  // namespace tallowby
