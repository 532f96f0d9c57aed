/*
 * Plays the lobby search in headless games, from the charged fee to a found opponent, a timeout, a
 * cancel, a pause or a lost network. The fixture launches one player and records his purse before
 * any search; tests then compare later purses with that record, either whole again or short of
 * exactly one fee. Further players are launched as rivals, as a peer who vanishes, or as a late
 * searcher who shows that no room was left behind.
 */
#include "contracts/scenes.h"
#include "multiplayer/client/main_socket_connection.h"
#include "player/profile/player_profile_manager.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

class Search : public GameTest {
protected:
    HeadlessGame& newPlayer(std::uint64_t seed) {
        return reachMainPanel(launch(returningPlayer({.seed = seed})));
    }

    // A failed assertion here returns from this helper only, and the calling test runs on.
    void waitUntilInARoom(HeadlessGame& player) {
        ASSERT_TRUE(player.waitUntil([] { return MainSocketConnection::instance().Connected(); }));
        player.wait(0.5);
    }

    /// Whoever searches now finds nobody.
    void expectTheLobbyIsEmpty() {
        HeadlessGame& late = newPlayer(9);
        startSearch(late);
        late.waitFor("playerNotFoundLabelObject");
    }

    // The order of these three members matters: the purse is read from the launched game, and the
    // charged one is computed from it, so 1000 coins and 5 energy would become 900 and 4.
    HeadlessGame& game = newPlayer(1);
    const Purse full = purseOf(game);
    const Purse charged{full.coins - 100, full.energy - 1};
};

// The event is raised by hand with a default profile, so the search sees an opponent's data that
// no relay announced. It must still time out and refund.
TEST_F(Search, AProfileWithoutTheRelaysNoticeLeavesTheSearchToRunOut) {
    startSearch(game);
    waitUntilInARoom(game);
    game.run([] {
        MainSocketConnection::instance().oppenentPlayerData.emplace();
        MainSocketConnection::instance().AssignOpponentName.raise();
    });
    game.waitFor("playerNotFoundLabelObject");
    EXPECT_EQ(purseOf(game), full);
}

TEST_F(Search, TwoPlayersMeetAndTheirFeesFlowIntoThePot) {
    HeadlessGame& rival = newPlayer(2);
    rival.run([] {
        PlayerProfileManager::instance().setPlayerName("Rival");
        PlayerProfileManager::instance().setPlayerImageValue(4);
    });
    startSearch(game);
    startSearch(rival);
    game.waitFor("totalEnteryFeeobj");
    EXPECT_EQ(game.text("opponentNametext"), "Rival");
    EXPECT_EQ(game.text("opponentImage"), "avatars/4");
    EXPECT_EQ(game.text("playerEnteryFeeobj"), "100");
    EXPECT_EQ(game.text("totalEnteryFeeobj"), "0");

    // By now both fees of 100 have drained into the pot, hence 0 and 200.
    game.wait(2.1);
    EXPECT_EQ(game.text("opponentEnteryFeeobj"), "0");
    EXPECT_EQ(game.text("totalEnteryFeeobj"), "200");
    // The charge is committed now.
    game.pause();
    game.resume();
    game.waitForScene(scene::kMultiplayer, 3);
    EXPECT_EQ(purseOf(game), charged);
    EXPECT_EQ(purseOf(rival), charged);
}

TEST_F(Search, TimesOutWithOneRefundAndLeavesNoRoomBehind) {
    startSearch(game);
    EXPECT_EQ(game.text("playerNotFoundtext"), "39 Seconds");
    EXPECT_EQ(game.text("overtext"), "1 Over");
    // The label starts at 39, so 38 whole seconds later it reads 1, with the fee still held; the
    // next second ends the search.
    game.wait(38.5);
    EXPECT_EQ(game.text("playerNotFoundtext"), "1 Seconds");
    EXPECT_EQ(purseOf(game), charged);

    game.wait(1);
    EXPECT_TRUE(game.sees("playerNotFoundLabelObject"));
    EXPECT_EQ(purseOf(game), full);
    game.wait(2);
    EXPECT_EQ(menuStateOf(game), MenuState::Lobbies);
    EXPECT_THAT(eventNamesOf(game), testing::Contains("no_match_found").Times(1));

    expectTheLobbyIsEmpty();
    // The late player's search has given a second refund time to arrive; it would lift the purse
    // above its starting value.
    EXPECT_EQ(purseOf(game), full);
}

TEST_F(Search, CanBeLeftForFiveSecondsAndThenNeverConnects) {
    for (const auto& leave :
         std::vector<Callback>{[&] { game.tap("Button_BackTOLobby"); }, [&] { game.back(); }}) {
        startSearch(game);
        game.wait(3);
        leave();
        // Thirteen seconds after the start, a search that was not really cancelled would have had
        // time to connect.
        game.wait(10);
        EXPECT_EQ(menuStateOf(game), MenuState::Lobbies);
        EXPECT_EQ(purseOf(game), full);
    }
    EXPECT_FALSE(game.logged("connect    socket"));

    startSearch(game);
    game.wait(5.5);
    game.back();
    EXPECT_EQ(menuStateOf(game), MenuState::Matchmaking);
    EXPECT_EQ(purseOf(game), charged);
}

TEST_F(Search, APauseLeavesTheRoomAndRefunds) {
    startSearch(game);
    waitUntilInARoom(game);
    game.pause();
    // Checked before the resume, so it is the pause itself that must give up the room.
    expectTheLobbyIsEmpty();
    game.resume();
    game.wait(1);
    EXPECT_EQ(menuStateOf(game), MenuState::Lobbies);
    EXPECT_EQ(purseOf(game), full);
}

TEST_F(Search, LeavingWithoutANetworkRefundsAndLeavesAWayOut) {
    startSearch(game);
    game.net(false);
    game.tap("Button_BackTOLobby");
    EXPECT_THAT(game.text("toastText"), testing::StartsWith("No Internet connection..."));
    EXPECT_EQ(menuStateOf(game), MenuState::Matchmaking);
    game.net(true);
    game.tap("Button_BackTOLobby");
    EXPECT_EQ(menuStateOf(game), MenuState::Lobbies);
    EXPECT_EQ(purseOf(game), full);
}

TEST_F(Search, ANetworkLostBeforeOrAfterConnectingRefundsAndRestartsTheMenu) {
    // One second falls inside the five in which a search can be left, nine falls after them.
    for (const double lostAfter : {1, 9}) {
        HeadlessGame& player = newPlayer(2);
        startSearch(player);
        player.wait(lostAfter);
        player.net(false);
        player.waitFor("noNetworkPopup", 25);
        EXPECT_EQ(purseOf(player), full) << lostAfter;
    }
}

TEST_F(Search, APeerWhoGoesBeforeIntroducingHimselfGivesWayToAFreshSearch) {
    HeadlessGame& ghost = newPlayer(2);
    startSearch(ghost);
    waitUntilInARoom(ghost);
    // As if his profile had gone out and been lost.
    ghost.run([] { MainSocketConnection::instance().isPlayerDataSend = true; });
    startSearch(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.logged("Joined"); }));
    ghost.kill();

    HeadlessGame& rival = newPlayer(3);
    startSearch(rival);
    game.waitForScene(scene::kMultiplayer);
    rival.waitForScene(scene::kMultiplayer);
    // The fresh search after the ghost's departure must not charge a second fee.
    EXPECT_EQ(purseOf(game), charged);
}

}  // namespace
}  // namespace tallowby
