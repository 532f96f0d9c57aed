/*
 * Pairs two games through the relay and checks how one client treats what the other sends: good
 * packets, broken frames, wrong numbers and leftovers of an earlier search. After `meet`,
 * `peerSends` puts raw text or a numbered packet on the peer's connection, and `lastAccepted`
 * reads the receiver's counter. That counter is the main evidence, as it moves for a frame that is
 * next in order and stays put for one that is dropped.
 */
#include "contracts/scenes.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/notices.h"
#include "player/profile/player_profile_manager.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

using testing::IsEmpty;

MainSocketConnection& client() {
    return MainSocketConnection::instance();
}

/// Two real games that have found each other and are still on the menu. The peer also speaks by hand.
class SocketClient : public GameTest {
protected:
    // Both searches have to be under way before the first wait, or the waiting game would have
    // nobody to find.
    void meet() {
        startSearch(game);
        startSearch(peer);
        game.waitFor("totalEnteryFeeobj");
        peer.waitFor("totalEnteryFeeobj");
    }

    void peerSends(const std::string& frame) {
        // Goes straight to the connection and past the numbering, so the text can claim any number
        // or none.
        peer.run([&] { client().connection.send(frame); });
        game.wait(0.1);
    }
    void peerSends(ObjectPacket&& packet) {
        // The number comes from the peer's own counter, so packets sent this way follow one
        // another in order.
        peerSends(peer.run([&] { return client().numbering.number(packet); }));
    }

    int lastAccepted() {
        return game.run([] { return client().numbering.receviceDataCounter(); });
    }

    // Launched while the fixture is constructed, so a test body begins with both games on the main
    // panel.
    HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
    HeadlessGame& peer = reachMainPanel(launch(returningPlayer({.seed = 2})));
};

TEST_F(SocketClient, ANameIsOnlyTextAndABadAvatarShowsTheDefault) {
    // The name holds the very keys that mark other frames. A client that looked for them in the
    // raw text would take this player's data for a report of lost data.
    peer.run([] {
        PlayerProfileManager::instance().setPlayerName("lostId packetId");
        PlayerProfileManager::instance().setPlayerImageValue(9999);
    });
    meet();
    peerSends(PlayerData());

    EXPECT_EQ(game.text("opponentNametext"), "lostId packetId");
    EXPECT_EQ(game.text("opponentImage"), "avatars/0");
    EXPECT_FALSE(game.logged("Lost data"));
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST_F(SocketClient, BadFramesAreDroppedAndOnlyANumberInOrderCounts) {
    meet();
    // The next number in order is 1, so the frame with 2 is refused although it is well formed,
    // and the one with 1 lacks its kind. 99999999999 does not fit in 32 bits, the lostId values
    // sit at the edges of that range, and the 10000 open brackets would exhaust a parser that
    // recurses without a limit.
    for (const std::string& frame : std::vector<std::string>{
             "", "hello", "packetId", R"(["packetId"])", R"({"packetId":1})",
             R"({"packetId":"x","messegeID":6})", R"({"packetId":99999999999,"messegeID":6})",
             R"({"packetId":2,"messegeID":6,"isGameLeft":true})", R"({"lostId":-1,"messegeID":4})",
             R"({"lostId":-2147483648,"messegeID":4})", R"({"lostId":2147483647,"messegeID":4})",
             R"({"lostId":0})", "packetId" + std::string(10000, '[')}) {
        peerSends(frame);
        ASSERT_EQ(lastAccepted(), 0) << frame;
    }
    EXPECT_FALSE(game.logged("Lost data"));

    // These are in order, and lack their bodies or are of no known kind.
    int number = 0;
    // The number counts even where the content is of no use. If it did not, the sound packets
    // after it would look out of order.
    for (const int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}) {
        peerSends(fmt::format(R"({{"packetId":{},"messegeID":{}}})", ++number, kind));
        ASSERT_EQ(lastAccepted(), number);
    }
    EXPECT_FALSE(game.run([] { return client().room.opponentisWinner; }));
}

TEST_F(SocketClient, PacketsForAMatchThatIsNotThereOnlyCount) {
    meet();
    Rematch wish;
    wish.ReMatch = true;
    peerSends(GameData());
    peerSends(std::move(wish));
    peerSends(ForceQuitGame());
    EXPECT_EQ(lastAccepted(), 3);
    EXPECT_EQ(menuStateOf(game), MenuState::Matchmaking);
}

TEST_F(SocketClient, ABurstSentJustBeforeClosingIsReadInOneFrameAheadOfLeft) {
    meet();
    constexpr int kBurst = 50;
    peer.run([] {
        for (int i = 0; i < kBurst; ++i) client().SendPlayerData(MessageId::reMatch);
        client().DisConnect();
    });
    ASSERT_TRUE(game.waitUntil([&] { return lastAccepted() > 0; }));
    // The wait ends as soon as the counter leaves 0, and by then it must already stand at 50: a
    // burst spread over several frames would show a smaller number.
    EXPECT_EQ(lastAccepted(), kBurst);
    EXPECT_TRUE(game.waitUntil([&] { return game.logged("Opponent Left the game"); }));
    EXPECT_EQ(lastAccepted(), kBurst);
}

TEST_F(SocketClient, ANewSearchInheritsNothingFromTheLastConnection) {
    meet();
    peerSends(ReadyForGame());
    game.pause();
    // These wait in the queue, and the connection ends before they are read.
    peerSends(GameOpponent());
    peerSends(PlayerData());
    peer.quit();
    game.run([] {
        // Sets the marks of an ended match by hand, so that there is something for the next search
        // to inherit.
        client().room.opponentisWinner = client().room.isGameLostDuetoIntrrept = true;
        client().gameLeftData.emplace().isGameLeft = true;
        client().leaveRoom();
        app().scenes().load(scene::kMainMenu);
    });
    game.resume();
    game.wait(1);

    HeadlessGame& next = reachMainPanel(launch(returningPlayer({.seed = 3})));
    // A name of its own tells this opponent from the earlier peer, whose player data was left in
    // the queue.
    next.run([] { PlayerProfileManager::instance().setPlayerName("Next"); });
    startSearch(game);
    startSearch(next);
    game.waitFor("totalEnteryFeeobj");

    EXPECT_EQ(game.text("opponentNametext"), "Next");
    game.run([] {
        EXPECT_FALSE(client().room.opponentisWinner);
        EXPECT_FALSE(client().room.isGameLostDuetoIntrrept);
        EXPECT_FALSE(client().gameLeftData);
        EXPECT_FALSE(client().opponentMatchData);
        // The numbering begins again with the new opponent, who accepts numbers only in order from
        // 1.
        EXPECT_EQ(client().numbering.sendDataCounter(), 1);
    });
}

TEST_F(SocketClient, AMalformedNoticeEndsItsHandling) {
    startSearch(game);
    // The real id has to be there first, as it is what the broken clientId notices must leave
    // unchanged.
    ASSERT_TRUE(game.waitUntil([] { return client().room.REAL_TIME_CLIENT_ID != 0; }));
    game.run([] {
        const std::int64_t id = client().room.REAL_TIME_CLIENT_ID;
        // The number is missing, not a number, or too large for 64 bits. Each is still taken as a
        // notice, hence the true, but changes nothing.
        for (const char* notice :
             {"clientId", "clientId x", "clientId 99999999999999999999", "joined", "joined 1 x"}) {
            EXPECT_TRUE(handleNotice(client(), notice));
        }
        EXPECT_EQ(client().room.REAL_TIME_CLIENT_ID, id);
        EXPECT_FALSE(client().isPlayerDataSend || client().isOpponentSearch);
    });
}

}  // namespace
}  // namespace tallowby
