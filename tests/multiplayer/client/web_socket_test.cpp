#include "platform/web_socket/web_socket.h"

#include "platform/patience.h"
#include "support/game_test.h"
#include "support/scripted_peer.h"

namespace tallowby {
namespace {

using enum SocketEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The socket layer alone against the real relay, polled as a frame would.
class WebSocketTest : public GameTest {
protected:
    std::shared_ptr<WebSocket> open() { return client.open("ws://" + serverAddress() + "/"); }

    /// Lets that much time pass in short frames, and tells what happened to the socket.
    std::vector<SocketEvent::Kind> eventsWithin(double seconds, WebSocket& socket) {
        constexpr double kFrame = 1.0 / 128;
        for (double passed = 0; passed < seconds; passed += kFrame) {
            simulation.clock().advance(kFrame);
            network.settle(simulation.patience());
            network.poll();
        }
        std::vector<SocketEvent::Kind> kinds;
        for (const SocketEvent& event : socket.takeEvents()) kinds.push_back(event.kind);
        return kinds;
    }

    Network network;
    WebSocketClient client{simulation.clock(), network};
};

TEST_F(WebSocketTest, ReconnectsAfterACutAndKeepsItsQueueInOrder) {
    const auto socket = open();
    EXPECT_THAT(eventsWithin(1, *socket), ElementsAre(Open));

    network.setSwitchedOff(true);
    EXPECT_THAT(eventsWithin(0.15, *socket), ElementsAre(Close, Error, Error));
    EXPECT_FALSE(socket->isConnected());

    network.setSwitchedOff(false);
    EXPECT_THAT(eventsWithin(0.15, *socket), ElementsAre(Open));
    const std::string first = socket->takeFrame().value();
    EXPECT_THAT(first, StartsWith("clientId "));
    EXPECT_THAT(socket->takeFrame().value(), testing::AllOf(StartsWith("clientId "), testing::Ne(first)));
    EXPECT_FALSE(socket->takeFrame());

    socket->close();
    EXPECT_THAT(eventsWithin(1, *socket), IsEmpty());
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(WebSocketTest, TriesARefusingServerTenTimesASecondUntilItIsBack) {
    stopServer();
    const auto socket = open();
    EXPECT_THAT(eventsWithin(1, *socket), testing::AllOf(testing::Each(Error), testing::SizeIs(10)));
    startServer();
    EXPECT_THAT(eventsWithin(0.15, *socket), ElementsAre(Open));
}

TEST_F(WebSocketTest, AnAddressOfAnotherKindIsAnError) {
    EXPECT_THAT(eventsWithin(0.05, *client.open("http://" + serverAddress())), ElementsAre(Error));
}

TEST_F(WebSocketTest, ClosingEndsAnAttemptThatASilentServerHoldsUp) {
    const ScriptedPeer silent;
    const auto socket = client.open("ws://" + silent.address() + "/relay");
    const ScriptedPeer::Connection held = silent.accept();
    EXPECT_THAT(held.receive(), StartsWith("GET /relay HTTP/1.1"));
    socket->close();
    EXPECT_THAT(held.receive(), IsEmpty());
}

// As in a real window, where nothing settles: the frame loop and the socket's thread run side by side.
TEST_F(WebSocketTest, SurvivesSendingAndClosingAtAnyMoment) {
    for (int round = 0; round < 40; ++round) {
        const auto socket = open();
        const Patience patience(30);
        // Every other one is let go of while it is still connecting.
        while (round % 2 == 1 && !socket->takeFrame()) {
            ASSERT_FALSE(patience.exhausted());
            network.poll();
            socket->send("early");
        }
        for (int frame = 0; frame < round; ++frame) socket->send(std::string(1000, 'x'));
        network.poll();
    }
}

}  // namespace
}  // namespace tallowby
