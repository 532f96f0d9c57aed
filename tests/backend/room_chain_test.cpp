/*
 * Plays canned server replies to a headless player and checks where the room code goes from there:
 * which requests follow, which marks it leaves on the room state and what it asks of a running
 * match. Each test walks a table of cases through one game, so what a case leaves behind is reset,
 * overwritten or waited out before it can count in another. The last test also follows a delivered
 * verdict to its listener.
 */
#include "backend/backend_test.h"
#include "backend/rooms/room_contracts.h"
#include "contracts/pref_keys.h"
#include "engine/app.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using RoomChain = BackendTest;

constexpr const char* kNoRoom = R"({"Result": "Error", "Code": "210"})";

/// Writes down what the chain asks of a match.
struct RecordedMatch : RoomMatch {
    RecordedMatch(std::string& log, bool isOver) : calls(log), over(isOver) {}

    bool isOver() const override { return over; }
    void PlayerLeftGameOver() override { calls += "win "; }
    void OpenGamePanelUserLoseGame() override { calls += "lose "; }
    void hideReConnectingpopup() override { calls += "hide "; }

    // Held by reference, so the string must outlive the match. The test below declares its string
    // first, and the match is destroyed before it.
    std::string& calls;
    bool over;
};

TEST_F(RoomChain, EachReplyLeadsToItsNextCall) {
    const struct {
        HTTP_STATE state;
        const char* reply;
        bool isGameStart;
        std::vector<HTTP_STATE> next;
    } steps[] = {
        {FETCH_ROOM_DETAILS_FROMUSERID,
         R"({"Result": "OK", "Data": {"name": "r"}})",
         false,
         {TIME_API_JOIN_AND_CREATE_ROOM}},
        {FETCH_ROOM_DETAILS_FROMUSERID, R"({"Result": "OK", "Data": {}})", false, {}},
        {FETCH_ROOM_DETAILS_FROMUSERID, kNoRoom, true, {}},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID,
         R"({"Result": "OK", "Data": {"closed": true}})",
         false,
         {UPDATE_ROOM_FORJOINCREATE_DETAILS}},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID,
         R"({"Result": "OK", "Data": {"closed": "False"}})",
         false,
         {TIME_API_JOIN_AND_CREATE_ROOM}},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID, kNoRoom, true, {TIME_API_JOIN_AND_CREATE_ROOM}},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID, kNoRoom, false, {}},
        {UPDATE_ROOM_FORJOINCREATE_DETAILS, R"({"Result": "OK"})", false, {TIME_API_JOIN_AND_CREATE_ROOM}},
        {UPDATE_ROOM_FORJOINCREATE_DETAILS, kNoRoom, true, {TIME_API_JOIN_AND_CREATE_ROOM}},
        {UPDATE_ROOM_DETAILS, R"({"Result": "OK"})", true, {}},
        // Asked for again later, at a pace.
        {FETCH_ROOM_DETAILS_FROMID, kNoRoom, true, {}},
        {FETCH_ROOM_DETAILS_FROMID, R"({"Result": "Error", "Code": 500})", true, {}},
        {FETCH_ROOM_DETAILS_FROMID, kNoRoom, false, {}},
    };
    HeadlessGame& game = player();
    for (const auto& step : steps) {
        // The same reply can lead to different calls: with no room found,
        // FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID goes on to join when the game has started
        // and stops when it has not.
        game.run([&] { roomState().isGameStart = step.isGameStart; });
        answer(game, step.state, step.reply);
        // The whole list is compared, so a request too many fails as much as a missing one.
        EXPECT_EQ(sentBy(game), step.next) << nameOf(step.state) << ' ' << step.reply;
    }
    // Just the first step's reply names a room, so this also shows that none of the later ones
    // wiped the name.
    EXPECT_EQ(game.run(roomState).roomName, "r");

    game.wait(1);
    answer(game, TIME_API_JOIN_AND_CREATE_ROOM, R"({"Result": "OK"})");
    // Nothing may be asked 1.9 seconds after the join, and one fetch must have gone by 2.1, which
    // pins the delay to about two seconds.
    game.wait(1.9);
    EXPECT_EQ(timesSent(game, FETCH_ROOM_DETAILS_FROMID), 0);
    game.wait(0.2);
    EXPECT_EQ(timesSent(game, FETCH_ROOM_DETAILS_FROMID), 1);
}

TEST_F(RoomChain, TheRoomCheckSettlesAnAbsentOpponent) {
    enum Where { Menu, Match, EndedMatch };
    // However long this side was away, it waits for the opponent: the server judges who vanished
    // first, and its verdict is asked for whenever a match is on record.
    const struct {
        // Words in the order they are written: first what the match and the wait signal report as
        // it happens, then the marks in the order of the checks below.
        const char* outcome;
        Where where;
        double secondsAway = 5;
        bool opponentisWinner = false;
        bool onRecord = false;
        // Goes into the reply as raw JSON. The default lists a single user, so the opponent is
        // absent; the first case lists two, and nothing may happen.
        const char* users = "[1]";
    } cases[] = {
        {"", Match, 5, true, true, R"({"0": 1, "1": 2})"},
        {"hide wait20 left ", Match},
        {"hide wait20 left asks ", Match, 15, false, true},
        {"hide wait20 left asks ", Match, 40, false, true},
        {"hide wait20 left ", Match, -1},
        {"left asks ", EndedMatch, 5, false, true},
        {"lose ", Match, 5, true, true},
        {"wait20 left waitsInMenu ", Menu},
        {"wait20 left waitsInMenu asks ", Menu, 15, false, true},
        {"lostLater ", Menu, 5, true},
    };
    HeadlessGame& game = player();
    for (const auto& given : cases) {
        const App::Scope scope(game.app());
        std::string outcome;
        RoomState& room = roomState();
        // Marks left by the case before would otherwise turn up in this one's outcome.
        room = {};
        prefs().setInt(pref::kMatchOnRecord, given.onRecord);
        room.opponentisWinner = given.opponentisWinner;
        // For 15 seconds away the start lies 15 seconds back. The case with -1 puts it a second
        // ahead of the clock, and the wait must still be 20.
        room.startTime = frameTime().game - given.secondsAway;
        Owner socket;
        socket.listen(room.restartWaittingForOpponent,
                      [&](int seconds) { outcome += fmt::format("wait{} ", seconds); });
        std::optional<RecordedMatch> match;
        // In the menu there is no match at all. Elsewhere building one is enough for the chain to
        // find it, as nothing here passes it on.
        if (given.where != Menu) match.emplace(outcome, given.where == EndedMatch);

        answer(game, FETCH_ROOM_DETAILS_FROMID,
               fmt::format(R"({{"Result": "OK", "Data": {{"name": "r", "users": {}}}}})", given.users));
        if (room.isPlayerLeft) outcome += "left ";
        if (room.isWaitOnMainMenu) outcome += "waitsInMenu ";
        if (room.isGameLostDuetoIntrrept) outcome += "lostLater ";
        if (timesSent(game, GET_MATCH_VERDICT) > 0) outcome += "asks ";
        // The difference of the two pointers is the case's index in the table, counted from 0.
        EXPECT_EQ(outcome, given.outcome) << "case " << &given - cases;
    }
}

TEST_F(RoomChain, AVerdictNotYetGivenIsAskedForAgainWhileItsMatchIsOnRecord) {
    constexpr const char* kNotYet =
        R"({"Result": "Error", "Code": "212", "Message": "the match is not yet judged"})";
    HeadlessGame& game = player();
    const auto putOnRecord = [&](const char* id, bool onRecord) {
        game.run([&] {
            prefs().setString(pref::kMatchOnRecordId, id);
            prefs().setInt(pref::kMatchOnRecord, onRecord);
        });
    };
    const struct {
        const char* why;
        const char* reply;
        bool onRecord;
        /// The record holds another match by the time the pace comes round.
        bool replaced;
        int asked;
    } cases[] = {
        {"not yet judged", kNotYet, true, false, 1},
        {"not yet judged, and settled meanwhile", kNotYet, false, false, 0},
        {"not yet judged, and a new match on record", kNotYet, true, true, 0},
        {"refused for another reason", R"({"Result": "Error", "Code": "500"})", true, false, 0},
    };
    for (const auto& given : cases) {
        // The match is on record when the reply arrives; the record changes, if the case asks for
        // it, while the next question is still waiting its turn.
        putOnRecord("r/0", true);
        answer(game, GET_MATCH_VERDICT, given.reply);
        putOnRecord(given.replaced ? "r/1" : "r/0", given.onRecord);
        // Longer than the pace's first wait, and shorter than its longest.
        game.wait(pace::kStanding.firstSeconds + 0.5);
        EXPECT_EQ(timesSent(game, GET_MATCH_VERDICT), given.asked) << given.why;
        // Lets a question that is still pending fall due here, so that it is not counted for the
        // next case.
        game.wait(pace::kStanding.longestSeconds);
    }

    std::optional<MatchVerdict> heard;
    game.run([&] {
        static Owner listener;
        listener.listen(roomState().verdictGiven, [&](const MatchVerdict& given) { heard = given; });
    });
    // The last case left r/0 on record, the match that this verdict names.
    answer(game, GET_MATCH_VERDICT,
           R"({"Result": "OK", "Data": {"matchId": "r/0", "WhoWinner": 5, "batsFirst": true,
               "ballsPerSide": 2, "ownBalls": ["a", "b"], "opponentBalls": ["c"]}})");
    // Stops the test if no verdict was heard, since the lines below read through the optional.
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->matchId, "r/0");
    EXPECT_EQ(heard->whoWinner, verdict::kBallsDecide);
    EXPECT_TRUE(heard->batsFirst);
    EXPECT_EQ(heard->ballsPerSide, 2);
    EXPECT_EQ(heard->ownBalls, (std::vector<std::string>{"a", "b"}));
    // One ball against a ballsPerSide of 2: a list shorter than the full count is handed on as it
    // came.
    EXPECT_EQ(heard->opponentBalls, std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace tallowby
