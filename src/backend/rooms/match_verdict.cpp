#include "backend/rooms/match_verdict.h"

#include "backend/http_request_handler.h"
#include "backend/replies/reply.h"
#include "backend/rooms/room_contracts.h"
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"

namespace tallowby {
namespace {

/// A verdict without balls, such as the void of a match that the server has no record of, books none.
std::vector<std::string> ballsIn(const JsonReader& data, std::string_view key) {
    std::vector<std::string> balls;
    if (const auto list = data.find(key)) {
        for (const JsonReader& ball : list->items()) balls.push_back(ball.text());
    }
    return balls;
}

bool isMatchOnRecord() {
    return prefs().getInt(pref::kMatchOnRecord) == 1;
}

RetryPace& verdictRetry() {
    return HttpRequestHandler::instance().requestList.verdictPace;
}

/// Again for as long as the match that it was asked for is on record: the record closes as the match
/// is settled, and a new match has an id of its own.
void askAgain() {
    const std::string askedFor = prefs().getString(pref::kMatchOnRecordId);
    verdictRetry().retryAnew([askedFor] {
        if (isMatchOnRecord() && prefs().getString(pref::kMatchOnRecordId) == askedFor) askForVerdict();
    });
}

}  // namespace

MatchVerdict verdictIn(const JsonReader& data) {
    const auto batsFirst = data.find("batsFirst");
    const auto ballsPerSide = data.find("ballsPerSide");
    return {.matchId = data["matchId"].text(),
            .whoWinner = data["WhoWinner"].integer(),
            .batsFirst = batsFirst && batsFirst->flag(),
            .ballsPerSide = ballsPerSide ? ballsPerSide->integer() : 0,
            .ownBalls = ballsIn(data, "ownBalls"),
            .opponentBalls = ballsIn(data, "opponentBalls")};
}

void askForVerdict() {
    if (isMatchOnRecord()) addHttpRequest(HTTP_STATE::GET_MATCH_VERDICT);
}

void followVerdictReply(const Reply& reply) {
    if (!reply.accepted()) {
        if (reply.code() == kNotYetJudged) askAgain();
        return;
    }
    verdictRetry().reset();
    roomState().verdictGiven.raise(verdictIn(reply.data()));
}

void followUnansweredVerdict() {
    askAgain();
}

}  // namespace tallowby
