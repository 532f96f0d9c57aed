#pragma once

#include <string>
#include <vector>

#include "platform/json_reader.h"

/// The server referees every match: it sees every ready packet, ball, quit and absence in order, and
/// gives the one verdict by which both devices settle. A device asks for it by the match's id.
namespace tallowby {

struct Reply;

/// The values of a verdict's "WhoWinner", as the asker sees it.
namespace verdict {
inline constexpr int kNone = 0;
inline constexpr int kWon = 1;
inline constexpr int kLost = 2;
/// Nobody wins: both fees and energy come back.
inline constexpr int kVoid = 4;
/// Both innings were booked in full: the booked balls, replayed, give the result on runs.
inline constexpr int kBallsDecide = 5;
}  // namespace verdict

/// The reason with which the server refuses a verdict that it has not yet reached.
inline constexpr int kNotYetJudged = 212;

struct MatchVerdict {
    std::string matchId;
    int whoWinner = verdict::kVoid;
    /// The asker's side.
    bool batsFirst = false;
    int ballsPerSide = 0;
    /// The ball packets that the server booked, in turn order, as their senders sent them.
    std::vector<std::string> ownBalls;
    std::vector<std::string> opponentBalls;
};

/// Throws when the reply's data is not a verdict.
MatchVerdict verdictIn(const JsonReader& data);

/// Asks the server for the verdict on the match on record, if there is one. A refusal because the
/// match is still open, or no answer at all, asks again on a pace for as long as the same match stays
/// on record.
void askForVerdict();
/// The reply to that request.
void followVerdictReply(const Reply& reply);
/// The request went unanswered.
void followUnansweredVerdict();

}  // namespace tallowby
