/*
 * Asks the server, through a game's own HTTP client, how a match ended. One path posts to the
 * referee's call and turns failures in the reply into a refusal text; the other reads the verdict
 * fields out of the profile reply.
 */
#include "support/match_verdicts.h"

#include <gtest/gtest.h>

#include "backend/requests/endpoints.h"
#include "backend/requests/request_bodies.h"
#include "platform/json_reader.h"
#include "support/backend_copy.h"

namespace tallowby {
namespace {

/// The referee's call on the realtime service; the game's own table of operations may not hold it yet.
constexpr std::string_view kMatchVerdictPath = "com/haldex/api/client/realtime/MatchVerdict.php";
constexpr std::string_view kMatchId = "matchId";

std::string post(HeadlessGame& game, const std::string& url, const std::string& body) {
    const Pending<WebReply> reply = game.run([&] { return platform().http().send({url, body}); });
    EXPECT_TRUE(game.waitUntil([&] { return reply.ready(); }));
    return reply.value().body;
}

// Lets a caller treat absent and null alike, as empty. A value that is not text comes back as its
// JSON, so the number 5 gives "5".
std::string textOf(const JsonReader& reply, std::string_view key) {
    const std::optional<JsonReader> found = reply.find(key);
    if (!found || found->isNull()) return {};
    return found->isText() ? found->text() : found->json();
}

}  // namespace

VerdictReply verdictOf(HeadlessGame& game, const std::string& matchId) {
    const auto [url, body] = game.run([&] {
        // Borrows a known operation for the address and the common body fields, while the path
        // given here names the call itself.
        const Service service{HTTP_STATE::FETCH_ROOM_DETAILS_FROMUSERID, ENV_VEXMOOR::REALTIMESERVER,
                              kMatchVerdictPath};
        return std::pair{
            getAbsoluteUrl(service),
            buildRequestBody(HTTP_STATE::FETCH_ROOM_DETAILS_FROMUSERID).add(kMatchId, matchId).text()};
    });
    const std::string text = post(game, url, body);
    try {
        const JsonReader reply = JsonReader::parse(text);
        if (textOf(reply, "Result") != "OK")
            return {.refusal = textOf(reply, "Code") + " " + textOf(reply, "Message")};
        const JsonReader data = reply["Data"];
        return {.verdict = ServerVerdict{.whoWinner = data["WhoWinner"].integer(),
                                         .ownBalls = static_cast<int>(data["ownBalls"].size()),
                                         .opponentBalls = static_cast<int>(data["opponentBalls"].size())}};
    } catch (const std::exception& error) {
        // Broken JSON and missing fields both end here, with the start of the reply kept to show
        // in a failed test.
        return {.refusal =
                    std::string("no verdict in the reply: ") + error.what() + ": " + text.substr(0, 120)};
    }
}

// Unlike verdictOf, this catches nothing: a reply that is not JSON throws into the test. A reply
// whose Data is missing or no object gives two empty strings.
ProfileVerdict profileVerdictOf(HeadlessGame& game) {
    const JsonReader reply = JsonReader::parse(askTheServer(game, HTTP_STATE::GET_PROFILE_FORJOINCREATE_API));
    const std::optional<JsonReader> data = reply.find("Data");
    if (!data || !data->isObject()) return {};
    return {textOf(*data, "WhoWinner"), textOf(*data, "WhoWinnerMatch")};
}

}  // namespace tallowby
