#include <csignal>
#include <deque>
#include <functional>

#include "server/fixture.h"
#include "server/net/connections.h"
#include "server/net/limits.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using wire::Opcode;
using wire::Socket;
using wire::WebSocket;

/// Limits apart from one another, so that a connection closed by the wrong one is caught.
constexpr std::string_view kLimits = R"({"serverLimits": {"headSeconds": 10.0, "bodySeconds": 20.0,
    "idleSeconds": 30.0, "relayPingSeconds": 40.0, "relayPongSeconds": 50.0, "relaySeatSeconds": 35.0}})";

class Limits : public ServerTest {
protected:
    void restartWith(std::string_view overlay) {
        LocalServer::Options changed = options();
        changed.settings.overlay(overlay);
        server.reset();
        port = server.emplace(changed).port();
        limits = server::ServerLimits::of(changed.settings);
    }

    /// The server takes sockets in turn, so once a later one is answered, this one's bytes have been read.
    void expectClosedAfter(Socket& socket, double seconds) {
        EXPECT_EQ(get("/").status, 200);
        clock.advance(seconds);
        socket.awaitEnd();
    }

    server::ServerLimits limits = server::ServerLimits::of(options().settings);
};

struct Stall {
    const char* what;
    /// Leaves a connection stalled, and says after how long it must be closed.
    std::function<double(const server::ServerLimits&, Socket&)> stall;
};

TEST_F(Limits, EveryKindOfStalledConnectionIsClosedAtItsLimit) {
    restartWith(kLimits);
    const std::string welcome = callText("profile/WelcomeAPI", {{"mode", "Guest"}, {"userId", 5}});
    const std::vector<Stall> stalls = {
        {"sends nothing", [](const server::ServerLimits& test, Socket&) { return test.headSeconds; }},
        {"sends half a head",
         [&](const server::ServerLimits& test, Socket& socket) {
             socket.send(welcome.substr(0, 30));
             return test.headSeconds;
         }},
        {"sends a head and half the body",
         [&](const server::ServerLimits& test, Socket& socket) {
             socket.send(welcome.substr(0, welcome.size() - 5));
             return test.bodySeconds;
         }},
        {"keeps a connection after its reply",
         [&](const server::ServerLimits& test, Socket& socket) {
             socket.send(welcome);
             EXPECT_EQ(wire::readReply(socket).status, 200);
             return test.idleSeconds;
         }},
        {"starts a second request and stops",
         [&](const server::ServerLimits& test, Socket& socket) {
             socket.send(welcome + welcome.substr(0, 30));
             EXPECT_EQ(wire::readReply(socket).status, 200);
             return test.headSeconds;
         }},
        {"starts a second request after its reply and stops",
         [&](const server::ServerLimits& test, Socket& socket) {
             socket.send(welcome);
             EXPECT_EQ(wire::readReply(socket).status, 200);
             socket.send(welcome.substr(0, 30));
             EXPECT_EQ(get("/").status, 200);
             return test.headSeconds;
         }},
        {"sends half a relay handshake",
         [](const server::ServerLimits& test, Socket& socket) {
             socket.send("GET / HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\n");
             return test.headSeconds;
         }},
        {"is refused and keeps the connection open",
         [](const server::ServerLimits& test, Socket& socket) {
             socket.send("\x16\x03\x01 hello\r\n\r\n");
             EXPECT_EQ(wire::readReply(socket).status, 400);
             return test.bodySeconds;
         }},
        {"opens a relay socket and takes no seat",
         [](const server::ServerLimits& test, Socket& socket) {
             socket.send(wire::kRelayHandshake);
             return test.relaySeatSeconds;
         }},
    };
    for (const Stall& stall : stalls) {
        SCOPED_TRACE(stall.what);
        Socket socket(port);
        expectClosedAfter(socket, stall.stall(limits, socket));
    }
}

TEST_F(Limits, ARelayConnectionThatAnswersPingsStaysAndOneThatDoesNotIsDroppedAndItsPeerTold) {
    restartWith(kLimits);
    WebSocket asha(port), ben(port);
    search(asha, 1);
    search(ben, 2);
    EXPECT_THAT(asha.drain(), ElementsAre(StartsWith("joined"), StartsWith("match ")));
    EXPECT_THAT(ben.drain(), ElementsAre(StartsWith("joined"), StartsWith("match ")));

    // Asha answers; Ben has stopped answering.
    clock.advance(limits.relayPingSeconds);
    asha.awaitPing();
    asha.send("alive", Opcode::Pong);
    ben.awaitPing();
    clock.advance(limits.relayPongSeconds - 1);
    EXPECT_THAT(asha.drain(), IsEmpty());
    clock.advance(1);
    EXPECT_EQ(asha.next(), "left");
    ben.socket().awaitEnd();
}

TEST_F(Limits, AtTheCapTheLongestWaitingMakesRoomAndSeatedPlayersKeepTheirs) {
    restartWith(R"({"serverLimits": {"maxConnections": 3}})");
    std::deque<Socket> silent;
    for (int connection = 0; connection < 3; ++connection) silent.emplace_back(port);
    silent.back().send("POST / HTTP/1.1\r\n");
    EXPECT_EQ(welcome(7)["Result"], "OK");
    silent.front().awaitEnd();
    silent.clear();

    std::deque<WebSocket> players;
    for (int user = 1; user <= 2; ++user) search(players.emplace_back(port), user);
    for (WebSocket& player : players)
        EXPECT_THAT(player.drain(), ElementsAre(StartsWith("joined"), StartsWith("match ")));
    WebSocket unseated(port);
    EXPECT_EQ(welcome(7)["Result"], "OK");
    unseated.socket().awaitEnd();
    for (WebSocket& player : players) EXPECT_THAT(player.drain(), IsEmpty());
}

/// A connection that stays however full the server is, as a seated player or one that the server works for.
class Kept final : public server::Watched {
public:
    Kept(server::Connections& connections, bool waitsForPeer) : Watched(connections) {
        if (waitsForPeer) waitForPeer();
    }
    bool closed = false;

private:
    void close() override { closed = true; }
};

/// From outside, every place can never be kept at once: a seat takes a call, and the call a place of its
/// own. So the rule for when none may make room is seen on the connections themselves.
TEST(Connections, AtTheCapWithNoneWaitingOnItsPeerTheNewcomerFindsNoRoom) {
    const ManualClock clock;
    const server::ServerLimits limits{.maxConnections = 2};
    server::RelayMemory memory;
    server::Connections connections(clock, limits, memory);
    Kept seated(connections, false), waiting(connections, true);
    EXPECT_TRUE(connections.makeRoom());
    EXPECT_TRUE(waiting.closed);
    const Kept newcomer(connections, false);
    EXPECT_FALSE(connections.makeRoom());
    EXPECT_FALSE(seated.closed || newcomer.closed);
}

TEST_F(Limits, TheRelayHoldsNoMoreThanItsCapForReadersThatNeverReadAndDropsThem) {
    restartWith(R"({"serverLimits": {"relayQueueBytes": 65536, "relayMemoryBytes": 262144}})");
    constexpr int kPairs = 4;
    constexpr int kFrames = 1000;
    /// A ping waits even in a full queue: a few bytes for each reader.
    constexpr std::size_t kPings = kPairs * 16;
    const std::string frame(16 * 1024, '.');

    std::deque<WebSocket> flooders, readers;
    for (int pair = 0; pair < kPairs; ++pair) {
        search(flooders.emplace_back(port), 2 * pair + 100);
        search(readers.emplace_back(port), 2 * pair + 101);
        readers.back().socket().readSlowly();
        flooders.back().next();
        flooders.back().next();
    }
    std::size_t mostHeld = 0;
    for (int number = 0; number < kFrames; ++number) {
        for (WebSocket& flooder : flooders) flooder.send(frame);
        mostHeld = std::max(mostHeld, server->relayBytesHeld());
    }
    for (WebSocket& flooder : flooders) EXPECT_THAT(flooder.drain(), IsEmpty());
    mostHeld = std::max(mostHeld, server->relayBytesHeld());
    EXPECT_GT(mostHeld, limits.relayMemoryBytes / 2) << "the flood never filled the relay";
    EXPECT_LE(mostHeld, limits.relayMemoryBytes + kPings);

    clock.advance(limits.relayPongSeconds);
    for (WebSocket& flooder : flooders) EXPECT_EQ(flooder.next(), "left");

    WebSocket asha(port), ben(port);
    search(asha, 1);
    search(ben, 2);
    ben.next();
    ben.next();
    asha.send(frame);
    EXPECT_EQ(ben.next(), frame);
}

/// With the cap lowered, a crowd of twice as many bad connections of each kind, which reopens whatever
/// the server closes, holds it while good calls come. The clock stands still, so only making room
/// keeps the good calls coming.
TEST_F(Limits, ACrowdOfBadConnectionsOfAnyKindAtTheCapLetsGoodCallsThrough) {
    constexpr int kCap = 40;
    constexpr int kGoodCalls = 100;
    constexpr int kMostMissed = kGoodCalls / 100;
    restartWith(R"({"serverLimits": {"maxConnections": 40}})");
    const std::string good = callText("profile/WelcomeAPI", {{"mode", "Guest"}, {"userId", 7}});
    for (const wire::BadConnection& kind : wire::badConnections()) {
        SCOPED_TRACE(kind.what);
        const wire::Crowd crowd(port, kind, kCap);
        crowd.awaitHold();
        int served = 0;
        for (int call = 0; call < kGoodCalls; ++call) {
            try {
                Socket socket(port);
                socket.send(good);
                served += wire::readReply(socket).status == 200 ? 1 : 0;
            } catch (const std::runtime_error&) {
                continue;
            }
        }
        EXPECT_GE(served, kGoodCalls - kMostMissed);
        EXPECT_GT(crowd.closed(), 0) << "the crowd never reached the cap";
    }
}

/// A server with few descriptors, filled with connections that wait for nothing. Its cap keeps the
/// descriptors that it needs beside them, so that accepting never fails for want of one.
TEST_F(Limits, AServerWithFewDescriptorsCapsItsConnectionsToThemAndKeepsServing) {
    constexpr int kDescriptors = 48;
    constexpr int kConnections = 100;
    const TempFolder folder;
    ChildProcess program(
        {"/bin/sh", "-c", "ulimit -n " + std::to_string(kDescriptors) + R"( && exec "$0" "$@")",
         ChildProcess::built("tallowby-server"), "--listen", "127.0.0.1:0", "--data-dir", folder.path()});
    const std::string listening = program.readLine();
    const auto port = static_cast<std::uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1)));

    std::deque<Socket> waiting;
    for (int connection = 0; connection < kConnections; ++connection) waiting.emplace_back(port);
    for (int call = 0; call < 3; ++call) {
        Socket socket(port);
        socket.send(callText("profile/WelcomeAPI", {{"mode", "Guest"}, {"userId", -1}}));
        const wire::Reply reply = wire::readReply(socket);
        EXPECT_EQ(reply.status, 200) << reply.body;
        waiting.emplace_back(port);
    }
    program.signal(SIGTERM);
    EXPECT_EQ(program.exitCode(), 0) << program.errors();
    EXPECT_THAT(program.errors(), Not(HasSubstr("cannot accept")));
}

}  // namespace
}  // namespace tallowby
