#include "backend/backend_test.h"
#include "backend/rooms/room_contracts.h"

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
        game.run([&] { roomState().isGameStart = step.isGameStart; });
        answer(game, step.state, step.reply);
        EXPECT_EQ(sentBy(game), step.next) << nameOf(step.state) << ' ' << step.reply;
    }
    EXPECT_EQ(game.run(roomState).roomName, "r");

    game.wait(1);
    answer(game, TIME_API_JOIN_AND_CREATE_ROOM, R"({"Result": "OK"})");
    game.wait(1.9);
    EXPECT_EQ(timesSent(game, FETCH_ROOM_DETAILS_FROMID), 0);
    game.wait(0.2);
    EXPECT_EQ(timesSent(game, FETCH_ROOM_DETAILS_FROMID), 1);
}

TEST_F(RoomChain, TheRoomCheckSettlesAnAbsentOpponent) {
    enum Where { Menu, Match, EndedMatch };
    const struct {
        const char* outcome;
        Where where;
        double secondsAway = 5;
        int winnerDeclar = 0;
        bool opponentisWinner = false;
        const char* users = "[1]";
    } cases[] = {
        {"", Match, 5, 1, true, R"({"0": 1, "1": 2})"},
        {"hide wait20 left ", Match},
        {"lose left ", Match, 15},
        {"lose left ", Match, -1},
        {"left ", EndedMatch},
        {"win ", Match, 15, 1, true},
        {"lose ", Match, 5, 2},
        {"", Match, 5, 3},
        {"lose ", Match, 5, 0, true},
        {"wait20 left waitsInMenu ", Menu},
        {"lostLater ", Menu, 5, 0, true},
        {"wait20 waitsInMenu ", Menu, 5, 1},
        {"lostLater ", Menu, 5, 2},
    };
    HeadlessGame& game = player();
    for (const auto& given : cases) {
        const App::Scope scope(game.app());
        std::string outcome;
        RoomState& room = roomState();
        room = {};
        room.winnerDeclar = given.winnerDeclar;
        room.opponentisWinner = given.opponentisWinner;
        room.startTime = frameTime().game - given.secondsAway;
        Owner socket;
        socket.listen(room.restartWaittingForOpponent,
                      [&](int seconds) { outcome += fmt::format("wait{} ", seconds); });
        std::optional<RecordedMatch> match;
        if (given.where != Menu) match.emplace(outcome, given.where == EndedMatch);

        answer(game, FETCH_ROOM_DETAILS_FROMID,
               fmt::format(R"({{"Result": "OK", "Data": {{"name": "r", "users": {}}}}})", given.users));
        if (room.isPlayerLeft) outcome += "left ";
        if (room.isWaitOnMainMenu) outcome += "waitsInMenu ";
        if (room.isGameLostDuetoIntrrept) outcome += "lostLater ";
        EXPECT_EQ(outcome, given.outcome) << "case " << &given - cases;
    }
}

TEST_F(RoomChain, AForfeitFlagTravelsThroughTheOpponentsProfile) {
    HeadlessGame& winner = player();
    HeadlessGame& loser = player();
    loser.run([id = userIdOf(winner)] {
        roomState().opponentPlayerId = id;
        roomState().whoWinner = forfeit::kOwnerWon;
    });
    send(loser, UPDATE_OPPONENT_PROFILE_WINNER);
    send(winner, GET_PROFILE_FORJOINCREATE_API);
    EXPECT_EQ(winner.run(roomState).winnerDeclar, forfeit::kOwnerWon);

    send(winner, UPDATE_PROFILE_WINNER);
    send(winner, GET_PROFILE_FORJOINCREATE_API);
    EXPECT_EQ(winner.run(roomState).winnerDeclar, forfeit::kNone);
}

}  // namespace
}  // namespace tallowby
