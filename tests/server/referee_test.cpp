/*
 * Plays scripted matches against a running server and checks the verdict on each. The fixture
 * pairs Ann and Ben over two WebSockets, turns each step into packets, a call, a lost connection,
 * a restart or a move of the clock, and waits for the relay before the next. Each side then asks
 * for the verdict, and the two answers must mirror each other. Steps share the sockets, the
 * packets sent and the count of balls, so their order decides whose turn it is and how long a side
 * has been away.
 */
#include <array>
#include <memory>

#include "multiplayer/lobbies/lobby_rules.h"
#include "server/fixture.h"
#include "server/matches/judge.h"

namespace tallowby {
namespace {

using wire::WebSocket;

constexpr int kAnn = 11;
constexpr int kBen = 22;
constexpr int kStrangerId = 33;
// An innings in the lobby that Referee pairs in, so a full match is twelve balls.
constexpr int kBallsPerSide = 6;
constexpr double kVanish = server::kVanishSeconds;

// What a reply's WhoWinner is compared with. kBallsDecide names no winner: the reply then has to
// carry the balls of both sides.
enum Say { kWon = 1, kLost = 2, kVoid = 4, kBallsDecide = 5 };

/// A ball missed, as the game sends it.
const Json kBall = {{"messegeID", 1},
                    {"ballNumber", 1},
                    {"ballHitForceX", 0},
                    {"ballHitForceY", 0},
                    {"ballHitType", "Zero"},
                    {"ballPosX", -100},
                    {"ballHit", false},
                    {"playerCatch", false},
                    {"rotationHandZ", 0},
                    {"isBallBouns", false},
                    {"handRotationZ", Json::object()}};

/// One thing that happens in a match, to Ann (0) or Ben (1), as the relay sees it.
struct Step {
    enum Kind {
        Ready,
        /// Balls in turn, from whichever side bats next, this many.
        Balls,
        /// A ball from this side whatever the turn, as a hostile peer would send it.
        BallOutOfTurn,
        /// Every packet this side sent so far, again, as a resend brings them.
        ResendAll,
        Pause,
        Resume,
        Claim,
        Quit,
        // Drop cuts the socket and leaves a seat that Return can take back on a new one; Leave
        // gives the room up through a call.
        Drop,
        Return,
        Leave,
        Wait,
        Restart,
        // Ben has to ask before Ann, because Ann's step starts the packet numbers of both sides
        // over.
        AskRematch,
    } kind;
    // Has no effect on Balls, Wait and Restart.
    int side = 0;
    // The number of balls for Balls and the seconds for Wait; the other kinds ignore it.
    double amount = 0;
};

struct Script {
    // GoogleTest finds this by argument lookup and prints a failing script by name instead of as
    // raw bytes.
    friend void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

    // Becomes part of the test's name, so it has to be unique in the table and free of spaces and
    // punctuation.
    const char* name;
    std::vector<Step> steps;
    /// What Ann's verdict says; Ben's is its mirror.
    int annReads;
    /// The match's number in the room that the verdict is asked of.
    int match = 0;
};

using enum Step::Kind;

// Waits add up. In AwayTwelveSecondsWhileTheOtherCloses Ann goes at 0, Ben at 3, and Ann is back
// at 3 + 9 = 12 and wins; with a wait of 22 she is back at 25 and loses. Balls add up too,
// alternating from Ann: 11 are six of hers and five of Ben's, so Ben still owes one.
// RepeatsAndBallsOutOfTurnAreBookedOnce also plays 5 + 6 = 11 in turn, and Ben loses there because
// his stray ball did not count as a sixth.
const std::vector<Script> kScripts = {
    {"NobodyReadyAndOneLeaves", {{Leave, 0}}, kVoid},
    {"OnlyOneReadyAndItVanishes", {{Ready, 0}, {Drop, 0}, {Wait, 0, kVanish + 1}}, kVoid},
    {"AReadyPacketLostInADeadSocketIsNoEntry", {{Ready, 1}, {Drop, 0}, {Wait, 0, 40}}, kVoid},
    {"AQuitLoses", {{Ready, 0}, {Ready, 1}, {Balls, 0, 3}, {Quit, 0}}, kLost},
    {"AClaimAgainstAnAbsentSideWins",
     {{Ready, 0}, {Ready, 1}, {Balls, 0, 3}, {Drop, 0}, {Wait, 0, 19}, {Claim, 1}},
     kLost},
    {"AClaimAgainstAPresentSideIsIgnored",
     {{Ready, 0}, {Ready, 1}, {Claim, 1}, {Balls, 0, 2 * kBallsPerSide}},
     kBallsDecide},
    {"AClaimAgainstASideThatKeepsTheMatchWaitingWins",
     {{Ready, 0}, {Ready, 1}, {Balls, 0, 2}, {Wait, 0, server::kOverdueSeconds}, {Claim, 1}},
     kLost},
    {"AClaimBeforeTheOpponentWasReadyIsVoid",
     {{Ready, 1}, {Wait, 0, server::kOverdueSeconds}, {Claim, 1}},
     kVoid},
    {"APausedSideIsAwayAndMayBeClaimedFrom",
     {{Ready, 0}, {Ready, 1}, {Pause, 1}, {Wait, 0, 19}, {Claim, 0}},
     kWon},
    {"APauseEndedInTimeIsNoAbsence",
     {{Ready, 0}, {Ready, 1}, {Pause, 1}, {Wait, 0, 10}, {Resume, 1}, {Wait, 0, 30}, {Balls, 0, 12}},
     kBallsDecide},
    {"AwayTwelveSecondsWhileTheOtherCloses",
     {{Ready, 0}, {Ready, 1}, {Drop, 0}, {Wait, 0, 3}, {Drop, 1}, {Wait, 0, 9}, {Return, 0}, {Wait, 0, 30}},
     kWon},
    {"AwayTwentyFiveSecondsWhileTheOtherCloses",
     {{Ready, 0}, {Ready, 1}, {Drop, 0}, {Wait, 0, 3}, {Drop, 1}, {Wait, 0, 22}, {Return, 0}, {Wait, 0, 30}},
     kLost},
    {"BothGoTheFirstLoses", {{Ready, 0}, {Ready, 1}, {Drop, 1}, {Drop, 0}, {Wait, 0, 60}}, kWon},
    {"BothGoTenSecondsApart",
     {{Ready, 0}, {Ready, 1}, {Drop, 0}, {Wait, 0, 10}, {Drop, 1}, {Wait, 0, 60}},
     kLost},
    {"AQuitWhileTheOtherIsAwayLoses",
     {{Ready, 0}, {Ready, 1}, {Drop, 0}, {Wait, 0, 3}, {Quit, 1}, {Wait, 0, 40}},
     kWon},
    {"ACompleteInningsStandsWhenItsSideVanishes",
     {{Ready, 0}, {Ready, 1}, {Balls, 0, 11}, {Drop, 0}, {Wait, 0, 40}, {Balls, 0, 1}},
     kBallsDecide},
    {"TheOtherThenVanishingWithABallLeftLoses",
     {{Ready, 0}, {Ready, 1}, {Balls, 0, 11}, {Drop, 0}, {Wait, 0, 5}, {Drop, 1}, {Wait, 0, 60}},
     kWon},
    {"RepeatsAndBallsOutOfTurnAreBookedOnce",
     {{Ready, 0},
      {Ready, 1},
      {Ready, 1},
      {BallOutOfTurn, 1},
      {Balls, 0, 5},
      {ResendAll, 0},
      {BallOutOfTurn, 0},
      {Balls, 0, 6},
      {Drop, 1},
      {Wait, 0, 40}},
     kWon},
    {"TheRelayRestartedAndNeitherCameBack",
     {{Ready, 0}, {Ready, 1}, {Balls, 0, 4}, {Restart, 0}, {Wait, 0, 40}},
     kVoid},
    {"TheRelayRestartedAndBothCameBack",
     {{Ready, 0},
      {Ready, 1},
      {Balls, 0, 4},
      {Restart, 0},
      {Wait, 0, 15},
      {Return, 0},
      {Return, 1},
      {Balls, 0, 8}},
     kBallsDecide},
    {"TheRelayRestartedAndOneCameBack",
     {{Ready, 0},
      {Ready, 1},
      {Balls, 0, 4},
      {Restart, 0},
      {Wait, 0, 10},
      {Return, 1},
      {Wait, 0, 19},
      {Claim, 1}},
     kLost},
    {"ARecordOfAMatchDecidedBeforeARestartStands",
     {{Ready, 0}, {Ready, 1}, {Balls, 0, 12}, {Restart, 0}, {Wait, 0, 40}},
     kBallsDecide},
    {"ARematchThatOneNeverEntersIsVoid",
     {{Ready, 0},
      {Ready, 1},
      {Balls, 0, 12},
      {AskRematch, 1},
      {AskRematch, 0},
      {Ready, 0},
      {Leave, 1},
      {Wait, 0, 1}},
     kVoid,
     1},
};

/// Ann and Ben, paired in a room of the first lobby; each numbers its own packets.
class Referee : public ServerTest, public testing::WithParamInterface<Script> {
protected:
    // Ann searches first and waits, so Ben's search makes the pair and its reply names the room.
    // nextBatter() and the batsFirst check rely on this order.
    Referee() {
        search(socket(0), kAnn);
        room_ = search(socket(1), kBen)["Data"]["name"];
    }

    // Opens a connection on first use and again after a drop. Code that must not reconnect a side
    // looks at sockets_ directly.
    WebSocket& socket(int side) {
        if (!sockets_[side]) sockets_[side] = std::make_unique<WebSocket>(port);
        return *sockets_[side];
    }

    void send(int side, Json packet) {
        // The count is read before the packet is stored, so numbers run from 0 and match the index
        // in sent_.
        packet["packetId"] = sent_[side].size();
        sent_[side].push_back(jsonText(packet));
        if (sockets_[side]) socket(side).send(sent_[side].back());
    }

    void ball(int side) {
        send(side, kBall);
        // Only balls sent here move the turn on; BallOutOfTurn goes through send() and is not
        // counted.
        ++balls_[side];
        // The peer bats only once this ball has reached it.
        settle();
    }

    /// Ann bats first.
    int nextBatter() const { return balls_[0] == balls_[1] ? 0 : 1; }

    // Apart from the balls, a step does not wait for the relay. The caller has to settle before
    // the next one, or a move of the clock could overtake frames still on their way.
    void run(const Step& step) {
        switch (step.kind) {
            case Ready: return send(step.side, {{"messegeID", 3}, {"startGame", true}});
            case Balls:
                for (int count = 0; count < step.amount; ++count) ball(nextBatter());
                return;
            case BallOutOfTurn: return send(step.side, kBall);
            case ResendAll:
                // Goes past send(), which would add to the list being walked and give the repeats
                // new numbers.
                for (const std::string& text : sent_[step.side]) socket(step.side).send(text);
                return;
            case Pause: return send(step.side, {{"messegeID", 6}, {"isGameLeft", true}});
            case Resume: return send(step.side, {{"messegeID", 6}, {"isGameLeft", false}});
            case Claim: return send(step.side, {{"messegeID", 7}, {"isWintheGame", true}});
            case Quit: return send(step.side, {{"messegeID", 8}, {"isGameQuit", true}});
            case AskRematch:
                send(step.side, {{"messegeID", 2}, {"ReMatch", true}});
                // Both begin counting again once they agree.
                if (step.side == 0) sent_ = {};
                return;
            case Drop:
                socket(step.side).drop();
                // With the pointer empty, settle() and send() pass this side over until socket()
                // opens another connection.
                sockets_[step.side].reset();
                return;
            case Return: return comeBack(step.side);
            case Leave: call("realtime/LeaveRoom", {{"clientId", socket(step.side).clientId()}}); return;
            case Wait: return clock.advance(step.amount);
            case Restart:
                // Gone with every connection at once, as a killed relay goes.
                server.reset();
                for (auto& open : sockets_) open.reset();
                return restart();
        }
    }

    /// Waits until the relay has handled every frame sent so far, before the clock moves on.
    void settle() {
        for (auto& open : sockets_) {
            if (open) open->drain();
        }
    }

    // The user id and the room's name tie the new socket to the old seat, which is why room_ is
    // kept even across a restart.
    void comeBack(int side) {
        call("realtime/JoinOrCreateRoom", {{"clientId", socket(side).clientId()},
                                           {"score", 1},
                                           {"catagory", 0},
                                           {"name", room_},
                                           {"userId", side == 0 ? kAnn : kBen}});
    }

    // Matches in a room are numbered from 0, so a rematch is asked for as the room's name followed
    // by /1.
    Json verdictOf(int user, int match) const {
        return call("realtime/MatchVerdict",
                    {{"userId", user}, {"matchId", room_ + "/" + std::to_string(match)}});
    }

    std::string room_;
    std::array<std::unique_ptr<WebSocket>, 2> sockets_;
    std::array<std::vector<std::string>, 2> sent_;
    // Runs on through a rematch, which keeps the turn right only after equal innings: 6 and 6 put
    // Ann in again.
    std::array<int, 2> balls_{};
};

// A win and a loss change places; the other two values read the same from both sides.
int mirrorOf(int says) {
    if (says == kWon) return kLost;
    return says == kLost ? kWon : says;
}

TEST_P(Referee, GivesOneVerdictThatBothSidesAndTheirProfilesRead) {
    for (const Step& step : GetParam().steps) {
        run(step);
        // Without this the relay could meet the events of two sockets in either order;
        // BothGoTheFirstLoses has no wait between its two drops.
        settle();
    }

    const std::string matchId = room_ + "/" + std::to_string(GetParam().match);
    const std::array<int, 2> users{kAnn, kBen};
    const std::array<int, 2> expected{GetParam().annReads, mirrorOf(GetParam().annReads)};
    for (int side = 0; side < 2; ++side) {
        const Json reply = verdictOf(users[side], GetParam().match);
        ASSERT_EQ(reply["Result"], "OK") << reply.dump();
        EXPECT_EQ(reply["Data"]["WhoWinner"], expected[side]) << (side == 0 ? "Ann" : "Ben");
        // The balls are checked only where they decide. Each script that expects this plays twelve
        // in turn, so both lists must hold six.
        if (expected[side] != kBallsDecide) continue;
        EXPECT_EQ(reply["Data"]["ownBalls"].size(), static_cast<std::size_t>(kBallsPerSide));
        EXPECT_EQ(reply["Data"]["opponentBalls"].size(), static_cast<std::size_t>(kBallsPerSide));
        EXPECT_EQ(reply["Data"]["batsFirst"], side == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Referee, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<Script>& info) { return info.param.name; });

using RefereeCalls = Referee;

// TEST_F uses the fixture without a script, so GetParam() has no value in these tests and must not
// be called.
TEST_F(RefereeCalls, AMatchUnderWayIsNotYetJudgedAndOneNeverRecordedIsVoid) {
    run({Ready, 0});
    settle();
    EXPECT_EQ(verdictOf(kAnn, 0)["Code"], 212);
    EXPECT_EQ(verdictOf(kAnn, 7)["Data"]["WhoWinner"], kVoid);
    // Match 0 gave Ann code 212, but a user who is not in it gets the same answer as for a match
    // that does not exist.
    EXPECT_EQ(verdictOf(kStrangerId, 0)["Data"]["WhoWinner"], kVoid) << "a stranger reads nobody's match";
}

TEST_F(RefereeCalls, BothProfilesNameTheVerdictAndItsMatch) {
    for (const int user : {kAnn, kBen}) welcome(user);
    for (const Step& step : std::vector<Step>{{Ready, 0}, {Ready, 1}, {Quit, 1}}) {
        run(step);
        settle();
    }
    EXPECT_EQ(profile(kAnn)["WhoWinner"], kWon);
    EXPECT_EQ(profile(kBen)["WhoWinner"], kLost);
    for (const int user : {kAnn, kBen}) EXPECT_EQ(profile(user)["WhoWinnerMatch"], room_ + "/0");
}

TEST_F(RefereeCalls, NoDeviceWritesAVerdictNotEvenItsOwn) {
    welcome(kAnn);
    const Json before = profile(kAnn);
    // Each field is tried by itself, so the refusal of one cannot hide that the other was
    // accepted.
    for (const Json& mark : {Json{{"WhoWinner", kWon}}, Json{{"WhoWinnerMatch", room_ + "/0"}}}) {
        EXPECT_EQ(update(kAnn, mark)["Code"], 400) << mark;
    }
    EXPECT_EQ(profile(kAnn), before);
}

// The server's figure for an innings and the game's lobby table have to change together, or
// innings would be judged complete at the wrong length.
TEST(RefereeLobbies, KnowsTheGamesLengthOfEveryLobby) {
    for (const LobbyData& lobby : kPackagedLobbies) {
        EXPECT_EQ(server::ballsPerSideOfLobby(lobby.catagoryID), lobby.overs * kBallsInOver)
            << lobby.catagoryID;
    }
}

}  // namespace
}  // namespace tallowby
