/*
 * Runs a headless game against a scripted peer or the test server and checks how requests go out,
 * what a failure or a senseless reply sets off, and how the server's time is kept. The tests queue
 * operations inside game.run or give a chosen reply through answer, then read the outcome from the
 * game's state, its log and the list of requests sent. Waits move the game on, so the lengths of
 * the waits are part of what is tested. Several tests stop and start the server, and clear the log
 * first where they count requests from that point.
 */
#include "backend/backend_test.h"
#include "backend/leaderboard/boards.h"
#include "backend/rooms/room_contracts.h"
#include "player/clocks/global_timer.h"
#include "support/scripted_peer.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using Transport = BackendTest;

// Server time minus local time in milliseconds: a server clock 1500 ms behind gives -1500.
double offsetOf(HeadlessGame& game) {
    return game.run([] { return serverClock().DifferenceTime; });
}

TEST_F(Transport, PostsJsonReadsAnyStatusAndGivesUpAfterFifteenSeconds) {
    const ScriptedPeer rooms;
    HeadlessGame& game = player({.settings = R"({"addresses": {"realtime": ")" + rooms.url() + "\"}}"});
    simulation.setPatience(0);

    game.run([] { addHttpRequest(FETCH_ROOM_DETAILS_FROMID); });
    const auto connection = rooms.accept();
    const std::string request = connection.receive();
    EXPECT_THAT(request, StartsWith("POST /com/haldex/api/client/realtime/FetchRoomsDetailsFromId.php "));
    EXPECT_THAT(request, HasSubstr("Content-Type: application/json"));
    const std::string device = game.app().platform().device().facts().uniqueId;
    // The body is matched from its opening brace to its last byte, so an added field or a changed
    // order fails here.
    EXPECT_THAT(request, EndsWith(R"({"appId":3,"secretKey":"tallowby-local-key-1","deviceId":")" + device +
                                  R"(","clientId":0})"));
    // The status is 500, yet the body must still be read and the room's name set from it.
    connection.answerHttp(500, R"({"Result": "OK", "Data": {"name": "far", "users": [1, 2]}})");
    EXPECT_TRUE(game.waitUntil([] { return roomState().roomName == "far"; }));

    // Nobody answers this request. After 14.9 s nothing may be logged; after 15.1 s the error must
    // be. The odd spelling is that of the logged text and has to match it.
    game.run([] { addHttpRequest(LEAVE_GAME); });
    game.wait(14.9);
    EXPECT_FALSE(game.logged("Intenet error  :  "));
    game.wait(0.2);
    EXPECT_TRUE(game.logged("Intenet error  :  "));
}

TEST_F(Transport, EachOperationHasItsOwnFailureAction) {
    // Writes into the test's own string by reference, so that string must outlive the request that
    // holds the listener.
    struct Listener : HttpRequestCallback {
        explicit Listener(std::string& actions) : heard(actions) {}
        void Failed() override { heard += "listener"; }
        std::string& heard;
    };
    // Keys are the numeric values of HTTP_STATE. An operation missing here gets an empty string
    // from operator[] below, which means that its failure must set off none of the watched
    // actions.
    std::map<int, std::string> expected{
        {4, "popup"}, {5, "overlay"}, {10, "board"}, {11, "board"}, {28, "loading"}};
    for (const int state : {14, 16, 18, 19, 24, 25, 29, 30, 32, 33, 34, 35, 36, 37})
        expected[state] = "listener";

    HeadlessGame& game = player();
    std::string actions;
    Owner ear;
    game.run([&] {
        roomState().opponentPlayerId = 5;
        // Only hiding the overlay counts as the failure action; showing it adds nothing.
        ear.listen(menuRequests().AdLoadingpanel, [&](bool shown) { actions += shown ? "" : "overlay"; });
        ear.listen(menuRequests().DeActive_LoadingPanel, [&] { actions += "loading"; });
        ear.listen(leaderboards().failed, [&](Board) { actions += "board"; });
    });
    for (const HTTP_STATE state : allOperations()) {
        // Each finds the backend just gone, with the account known to be this device's again: an
        // update stands until then.
        startServer();
        send(game, UPDATE_PROFILE_FTUE_COMPLETED);
        ASSERT_TRUE(game.waitUntil([&] { return game.prefs().getString("StandingUpdates").empty(); }, 40));
        stopServer();
        // A popup still up from before this request must not be credited to it.
        const bool hadPopup = game.sees("noNetworkPopup");
        game.log().clear();
        actions.clear();
        game.run([&] { addHttpRequest(state, std::make_shared<Listener>(actions)); });
        game.wait(0.05);
        if (!hadPopup && game.sees("noNetworkPopup")) actions += "popup";
        EXPECT_EQ(actions, expected[static_cast<int>(state)]) << nameOf(state);
        // The log was cleared just before, so exactly one entry means that the failed request was
        // sent once.
        EXPECT_EQ(sentBy(game), std::vector{state}) << "it was repeated";
    }
}

TEST_F(Transport, TheServersTimeSetsTheOffsetAndAPauseDropsOnlyTheFix) {
    HeadlessGame& game = player();
    const std::int64_t now = simulation.clock().utcMillis();
    answer(game, GET_TIME, fmt::format(R"({{"Time": {}}})", now + 90'000));
    EXPECT_EQ(offsetOf(game), 90'000);
    // Time is accepted as text as well as a number, and even beside an error result.
    answer(game, GET_TIME, fmt::format(R"({{"Result": "Error", "Time": "{}"}})", now - 1500));
    EXPECT_EQ(offsetOf(game), -1500);

    game.pause();
    // Not JSON, no time, a fraction, and the lowest 64-bit integer: each costs one error and
    // leaves the offset at -1500.
    for (const char* bad : {"<html>", "{}", R"({"Time": 1.5})", R"({"Time": -9223372036854775808})"}) {
        answer(game, GET_TIME, bad);
        EXPECT_EQ(game.errors().size(), 1u) << bad;
    }
    EXPECT_FALSE(game.run([] { return isServerTimeReady() || GlobalTimer::IsInit(); }));
    EXPECT_EQ(offsetOf(game), -1500);

    game.resume();
    game.wait(10);
    EXPECT_EQ(timesSent(game, GET_TIME), 1);
    EXPECT_TRUE(game.run([] { return isServerTimeReady() && GlobalTimer::IsInit(); }));
    EXPECT_NEAR(offsetOf(game), 0, 50);
}

TEST_F(Transport, TheTimeIsAskedAgainByOneCountdownUntilItComes) {
    HeadlessGame& game = player();
    stopServer();
    game.pause();
    game.log().clear();
    game.resume();
    game.wait(2);
    // The resume's request and this one both fail, yet the next waits show just one further
    // request, not one for each failure.
    send(game, GET_TIME);
    game.wait(1.7);
    EXPECT_EQ(timesSent(game, GET_TIME), 2);
    game.wait(4);
    EXPECT_EQ(timesSent(game, GET_TIME), 3);

    startServer();
    game.wait(20);
    // Twenty seconds bring a single request more, because asking stops once the time has come.
    EXPECT_EQ(timesSent(game, GET_TIME), 4);
    EXPECT_TRUE(game.run(isServerTimeReady));
}

TEST_F(Transport, AReplyWithoutAnEnvelopeIsLoggedAndChangesNothing) {
    HeadlessGame& game = player();
    const std::string record = folderOf(game).read("Tallowby.pq");
    // These range from empty text through JSON of the wrong shape, a null result, a cut-off object
    // and invalid UTF-8 to 200,000 nested brackets, which test the parser's depth, and a
    // well-formed body made huge by padding.
    const std::string replies[] = {
        "",
        "<html>",
        "null",
        "[]",
        "7",
        "{}",
        R"({"Result": null})",
        R"({"Result": "OK")",
        "\xff\xfe",
        std::string(200'000, '['),
        R"({"Result": "OK", "Data": {}, "pad": ")" + std::string(300'000, ' ') + "\"}"};
    for (const HTTP_STATE state : allOperations()) {
        for (const std::string& reply : replies) {
            answer(game, state, reply);
            EXPECT_EQ(game.errors().size(), 1u) << nameOf(state) << ' ' << reply.substr(0, 20);
            EXPECT_THAT(sentBy(game), testing::IsEmpty());
        }
    }
    EXPECT_EQ(folderOf(game).read("Tallowby.pq"), record);
}

TEST_F(Transport, DeletingTheDataNeverLeavesTheLoadingPanelUp) {
    HeadlessGame& game = player();
    // One readable reply and one unreadable: the panel has to close after both.
    for (const char* reply : {R"({"Result": "ok"})", "<html>"}) {
        game.run([] { menuRequests().Active_LoadingPanel.raise(); });
        answer(game, DELETE_PROFILE_API_DEBUG, reply);
        game.wait(1.1);
        EXPECT_EQ(menuStateOf(game), MenuState::Main) << reply;
    }
}

}  // namespace
}  // namespace tallowby
