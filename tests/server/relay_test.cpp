/*
 * Drives the relay with WebSocket clients and checks who is paired with whom and which frames and
 * notices each client gets. The Match fixture pairs Asha and Ben and drains their first notices,
 * so its tests begin with nothing waiting on either side. Players then leave, drop, come back or
 * stop reading, and draining a socket shows both what arrived and what did not.
 */
#include <sys/resource.h>

#include <deque>

#include "server/fixture.h"
#include "server/net/limits.h"
#include "server/rooms/rooms.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using wire::Opcode;
using wire::WebSocket;

constexpr int kAsha = 11;
constexpr int kBen = 22;
constexpr int kStranger = 33;

using Pairing = ServerTest;

TEST_F(Pairing, TakesTheNearestLevelInTheLobbyAndNeverThePlayerThemselves) {
    WebSocket low(port), near(port), high(port), elsewhere(port), ben(port);
    // Ben's level 7 is 1 away from near, 6 from low and 13 from high; elsewhere matches it exactly
    // but waits in lobby 1. The first three sockets share one user, who must not be paired with
    // themselves.
    search(low, kAsha, 1);
    search(near, kAsha, 8);
    search(high, kAsha, 20);
    search(elsewhere, kStranger, 7, 1);
    search(ben, kBen, 7);

    EXPECT_THAT(near.drain(), ElementsAre("joined 22 True", StartsWith("match ")));
    EXPECT_THAT(ben.drain(), ElementsAre("joined 11 False", StartsWith("match ")));
    for (WebSocket* waiting : {&low, &high, &elsewhere}) EXPECT_THAT(waiting->drain(), IsEmpty());
}

TEST_F(Pairing, PassesOverAPlayerWhoHasGivenUpOrDropped) {
    WebSocket gaveUp(port), dropped(port), ben(port);
    search(gaveUp, kAsha);
    call("realtime/LeaveGame", {{"clientId", gaveUp.clientId()}});
    search(dropped, kStranger);
    dropped.drop();
    // A client id no longer serves for a search once its socket is gone.
    EXPECT_EQ(search(dropped, kStranger)["Code"], 210);

    search(ben, kBen);
    EXPECT_THAT(ben.drain(), IsEmpty());
    EXPECT_EQ(call("realtime/FetchRoomsDetailsFromUserId", {{"userId", kStranger}})["Code"], 210);
}

TEST_F(Pairing, FiveHundredMatchesAtOnceLoseAndReorderNothing) {
    constexpr int kPlayers = 1000;
    constexpr int kFrames = 20;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Raises the soft limit on open files to the hard one, which needs no privilege; a thousand
    // clients may not fit below the usual soft limit.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    // A deque does not move its elements when it grows at the end, so earlier sockets stay where
    // they are.
    std::deque<WebSocket> players;
    for (int player = 0; player < kPlayers; ++player) search(players.emplace_back(port), player + 1);
    const auto packet = [](int player, int number) {
        return Json{{"from", player}, {"packetId", number}}.dump();
    };
    // All 20,000 frames go out before one is read, interleaved across the matches.
    for (int number = 0; number < kFrames; ++number) {
        for (int player = 0; player < kPlayers; ++player) players[player].send(packet(player, number));
    }
    for (int player = 0; player < kPlayers; ++player) {
        ASSERT_THAT(players[player].next(), StartsWith("joined"));
        ASSERT_THAT(players[player].next(), StartsWith("match "));
        // Players searched one after another, so 0 is paired with 1 and 2 with 3, and player ^ 1
        // is the peer's index.
        for (int number = 0; number < kFrames; ++number)
            ASSERT_EQ(players[player].next(), packet(player ^ 1, number));
    }
}

/// Asha and Ben have just been paired.
class Match : public ServerTest {
protected:
    Match() {
        search(asha, kAsha);
        room = search(ben, kBen)["Data"]["name"];
        asha.drain();
        ben.drain();
    }

    Json rejoin(const WebSocket& socket, int user, const std::string& name) const {
        return call("realtime/JoinOrCreateRoom", {{"clientId", socket.clientId()},
                                                  {"score", 1},
                                                  {"catagory", 0},
                                                  {"name", name},
                                                  {"userId", user}});
    }
    Json detailsFor(const WebSocket& socket) const {
        return call("realtime/FetchRoomsDetailsFromId", {{"clientId", socket.clientId()}});
    }
    Json detailsFor(int user) const {
        return call("realtime/FetchRoomsDetailsFromUserId", {{"userId", user}});
    }

    // Sends the call without waiting for its reply, so that a test can act while the server is
    // still handling it.
    wire::Socket startLeaving(const WebSocket& socket) const {
        wire::Socket request(port);
        request.send(callText("realtime/LeaveRoom", {{"clientId", socket.clientId()}, {"name", ""}}));
        return request;
    }

    WebSocket asha{port};
    WebSocket ben{port};
    std::string room;
};

TEST_F(Match, FramesReachThePeerAloneUnchangedAndNeverAsNotices) {
    WebSocket outsider(port);
    outsider.send("from outside");
    const std::vector<std::string> frames = {R"({ "packetId" : 0, "playerName": "left é" })", "",
                                             std::string(60'000, 'x')};
    // Text that begins like a notice is held back, even leftovers, while the same word inside the
    // JSON frame passes.
    for (const char* forged : {"left", "leftovers", "joined 1 True", "clientId 5"}) asha.send(forged);
    asha.send("binary", Opcode::Binary);
    for (const std::string& frame : frames) asha.send(frame);

    EXPECT_THAT(asha.drain(), IsEmpty());
    EXPECT_THAT(outsider.drain(), IsEmpty());
    EXPECT_EQ(ben.drain(), frames);
}

TEST_F(Match, APacketThatTheLeaveCallOvertookStillComesBeforeLeft) {
    wire::Socket request = startLeaving(asha);
    // The ping shows that the leave call has reached the server. Asha's quit goes out before her
    // pong and is still relayed; her last frame goes out after the reply and is not.
    asha.awaitPing();
    asha.send("quit");
    asha.send("", Opcode::Pong);
    EXPECT_EQ(wire::readReply(request).status, 200);
    asha.send("too late");
    asha.drop();

    EXPECT_THAT(ben.drain(), ElementsAre("quit", "left"));
    EXPECT_EQ(detailsFor(ben)["Data"]["users"].size(), 1u);
    const WebSocket again(port);
    // Unlike a dropped seat, one given up by a call cannot be taken back.
    EXPECT_EQ(rejoin(again, kAsha, room)["Code"], 210);
}

TEST_F(Match, LeavingAfterTheSocketHasClosedSaysLeftOnceAndClearsTheRoom) {
    asha.send("quit");
    asha.send("", Opcode::Close);
    asha.drop();
    startLeaving(asha).finish();
    EXPECT_THAT(ben.drain(), ElementsAre("quit", "left"));
    EXPECT_EQ(detailsFor(kAsha)["Code"], 210);

    startLeaving(ben).finish();
    EXPECT_EQ(
        call("realtime/UpdateRoomDetails", {{"auto", false}, {"closed", false}, {"name", room}})["Code"],
        210);
}

TEST_F(Match, APlayerWhoLeavesWithASilentSocketIsStillAnnounced) {
    startLeaving(asha).finish();
    EXPECT_THAT(ben.drain(), ElementsAre("left"));
}

TEST_F(Match, OnlyItsOwnPlayerTakesADroppedSeatBack) {
    EXPECT_EQ(detailsFor(kAsha)["Data"]["closed"], true);
    asha.drop();
    EXPECT_THAT(ben.drain(), ElementsAre("left"));
    call("realtime/UpdateRoomDetails", {{"auto", false}, {"closed", false}, {"name", room}});
    EXPECT_EQ(detailsFor(kAsha)["Data"]["closed"], false);
    EXPECT_EQ(detailsFor(kAsha)["Data"]["name"], room);

    WebSocket stranger(port), again(port);
    // Opening the room does not open the seat: a stranger is refused by name and is not paired
    // with Ben by a search either.
    EXPECT_EQ(rejoin(stranger, kStranger, room)["Code"], 210);
    search(stranger, kStranger);
    EXPECT_THAT(stranger.drain(), IsEmpty());

    EXPECT_EQ(detailsFor(again)["Code"], 210);
    rejoin(again, kAsha, room);
    again.send("resend");
    EXPECT_THAT(again.drain(), ElementsAre("joined 22 True", StartsWith("match ")));
    EXPECT_THAT(ben.drain(), ElementsAre("joined 11 False", StartsWith("match "), "resend"));
    EXPECT_EQ(detailsFor(again)["Data"]["users"].size(), 2u);
}

TEST_F(Match, ANewSocketReplacesOneWhoseEndTheServerHasNotSeen) {
    WebSocket again(port);
    // Asha still holds her seat, so she returns to it in spite of the wrong name. Her old socket
    // no longer counts: neither its frame nor a left notice reaches Ben.
    rejoin(again, kAsha, "the name of an earlier room");
    asha.send("stale");
    asha.drop();
    ben.send("ball");
    EXPECT_THAT(ben.drain(), ElementsAre("joined 11 False", StartsWith("match ")));
    EXPECT_THAT(again.drain(), ElementsAre("joined 22 True", StartsWith("match "), "ball"));
}

TEST_F(Match, ARoomThatBothDroppedFromWaitsAWhileAndIsThenCleared) {
    asha.drop();
    ben.drop();
    clock.advance(server::Rooms::kAbandonedSeconds - 1);
    EXPECT_EQ(detailsFor(kBen)["Data"]["name"], room);
    // The room is gone once exactly kAbandonedSeconds have passed.
    clock.advance(1);
    EXPECT_EQ(detailsFor(kBen)["Code"], 210);
}

TEST_F(Match, BothFindEachOtherAgainAfterTheServerRestarts) {
    restart();
    WebSocket first(port), second(port), stranger(port);
    // The restarted server takes the room's name and the user from this call; the stranger who
    // searches next is not given Asha's seat.
    EXPECT_EQ(rejoin(first, kBen, room)["Data"]["users"].size(), 1u);
    search(stranger, kStranger);
    rejoin(second, kAsha, room);
    EXPECT_THAT(first.drain(), ElementsAre(StartsWith("joined 11"), StartsWith("match ")));
    EXPECT_THAT(second.drain(), ElementsAre(StartsWith("joined 22"), StartsWith("match ")));
    EXPECT_EQ(rejoin(stranger, kStranger, room)["Code"], 210);
}

TEST_F(Match, ASlowReaderGetsEverythingInOrderButOneThatNeverReadsIsDropped) {
    constexpr int kBacklog = 30;
    const auto large = [](int number) { return std::to_string(number) + std::string(30'000, '.'); };
    for (int number = 0; number < kBacklog; ++number) asha.send(large(number));
    EXPECT_THAT(asha.drain(), IsEmpty());
    for (int number = 0; number < kBacklog; ++number) ASSERT_TRUE(ben.next() == large(number)) << number;

    ben.socket().readSlowly();
    // These 600 frames of 30,000 bytes come to about 18 MB. Asha stays connected while they pile
    // up, and learns that Ben is gone once the pong limit has passed on the clock.
    for (int number = 0; number < 20 * kBacklog; ++number) asha.send(large(number));
    EXPECT_THAT(asha.drain(), IsEmpty()) << "still connected while the reader may answer";
    clock.advance(server::ServerLimits::of(options().settings).relayPongSeconds);
    EXPECT_EQ(asha.next(), "left");
}

TEST_F(Match, AnOversizedFrameEndsItsSendersConnection) {
    // A frame of 60,000 bytes passes in another test; this one ends the connection, and Ben gets
    // the notice in place of the frame.
    asha.send(std::string(300'000, 'x'));
    EXPECT_EQ(ben.next(), "left");
}

}  // namespace
}  // namespace tallowby
