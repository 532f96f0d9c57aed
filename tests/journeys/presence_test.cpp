#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "multiplayer/client/main_socket_connection.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

using enum HitType;

constexpr int kFee = 100;
constexpr int kPrize = 200;
/// Long enough for a result screen to have paid out.
constexpr double kPayOutSeconds = 8;
/// Long enough for every wait of a match that never began to have run out.
constexpr double kVoidSeconds = 60;

/// A match in the first lobby that is about to be interrupted. `first` bats first.
class InterruptedMatch : public GameTest {
protected:
    void begin() {
        startMatch(first, second);
        ASSERT_EQ(&awaitMatch(first, second).first, &first);
    }

    /// Plays to the end, which `first` wins on runs.
    void expectFirstToWinOnRuns() {
        playOut(duel, Two, Zero);
        expectResults(first, second);
        EXPECT_FALSE(first.sees("opponentLeftGameMessage"));
        // A ball that came twice would have been logged.
        for (HeadlessGame* game : {&first, &second}) EXPECT_THAT(game->errors(), testing::IsEmpty());
    }

    void expectResults(HeadlessGame& winner, HeadlessGame& loser) {
        loser.waitFor("GameOverPanel");
        expectWin(winner);
        EXPECT_EQ(resultShownOn(loser), "lose");
        EXPECT_EQ(purseOf(loser), paid);
        expectScoresAgree(duel);
    }

    void expectVoid() {
        const Purse before{paid.coins + kFee, paid.energy + 1};
        second.wait(kVoidSeconds);
        for (HeadlessGame* game : {&first, &second}) {
            EXPECT_FALSE(game->sees("GameOverPanel"));
            EXPECT_EQ(purseOf(*game).coins, before.coins);
        }
    }

    void expectWin(HeadlessGame& winner) {
        winner.waitFor("GameOverPanel");
        winner.wait(kPayOutSeconds);
        EXPECT_EQ(resultShownOn(winner), "win");
        EXPECT_EQ(purseOf(winner), (Purse{paid.coins + kPrize, paid.energy}));
    }

    HeadlessGame& first = reachMainPanel(launch(returningPlayer()));
    HeadlessGame& second = reachMainPanel(launch(returningPlayer({.seed = 2, .fps = 60})));
    const Duel duel{first, second};
    const Purse paid{purseOf(first).coins - kFee, purseOf(first).energy - 1};
};

TEST_F(InterruptedMatch, APauseThatEndsInTimeChangesNothing) {
    begin();
    playBall(first, Two);
    first.wait(0.5);
    // In the middle of the replay.
    second.pause();
    first.wait(18);
    EXPECT_TRUE(first.sees("waittingForOpponentpopup"));
    second.resume();
    first.wait(0.2);
    EXPECT_FALSE(first.sees("waittingForOpponentpopup"));
    expectFirstToWinOnRuns();
}

TEST_F(InterruptedMatch, APauseThatLastsTooLongForfeits) {
    begin();
    playBall(first, Zero);
    playBall(second, Two);
    first.wait(3);
    second.pause();
    first.wait(19.8);
    EXPECT_FALSE(first.sees("OpponentPlayerLeftPopup"));
    first.waitFor("OpponentPlayerLeftPopup", 0.4);

    first.wait(5);
    second.resume();
    expectResults(first, second);
    EXPECT_TRUE(first.sees("opponentLeftGameMessage"));
}

TEST_F(InterruptedMatch, TheBattersConnectionCutInMidBallResumesWithThatBall) {
    begin();
    awaitBall(first);
    first.net(false);
    tapInWindow(first, Two);
    first.wait(8);
    EXPECT_TRUE(first.sees("reConnectingpopup"));
    EXPECT_TRUE(second.sees("waittingForOpponentpopup"));
    EXPECT_THAT(second.text("opponentOverText"), testing::EndsWith("0.0"));

    first.net(true);
    first.wait(1);
    for (HeadlessGame* game : {&first, &second}) {
        for (const char* panel : {"reConnectingpopup", "waittingForOpponentpopup", "plaaseWaittext"}) {
            EXPECT_FALSE(game->sees(panel)) << panel;
        }
    }
    expectFirstToWinOnRuns();
}

TEST_F(InterruptedMatch, TheWatchersConnectionCutInMidBallCatchesUpOnThatBall) {
    begin();
    awaitBall(first);
    second.net(false);
    tapInWindow(first, Two);
    first.wait(15);
    second.net(true);
    expectFirstToWinOnRuns();
}

TEST_F(InterruptedMatch, ARestartOfTheServerIsRiddenOut) {
    begin();
    awaitBall(first);
    stopServer();
    first.wait(6);
    startServer();
    playOut(duel, Two, Zero);
    expectResults(first, second);
}

TEST_F(InterruptedMatch, AServerThatDiesForGoodEndsItForBothThoughPingsAnswer) {
    begin();
    playBall(first, Two);
    stopServer();
    first.wait(2);
    EXPECT_FALSE(first.sees("reConnectingpopup"));
    first.waitFor("reConnectingpopup", 7);
    for (HeadlessGame* game : {&first, &second}) {
        game->waitFor("NetworkLostPanel", 25);
        press(*game, "Button_CloseNetworkPopup");
        EXPECT_EQ(purseOf(reachMainPanel(*game)), paid);
    }
}

TEST_F(InterruptedMatch, AHostWhoClosesHisGameAndItsServerForfeits) {
    begin();
    playBall(first, Two);
    first.quit();
    stopServer();
    expectWin(second);
}

TEST_F(InterruptedMatch, ASilenceHeardWithoutANetworkIsNoWin) {
    begin();
    playBall(first, Zero);
    first.pause();
    second.net(false);
    second.wait(1);
    second.net(true);
    second.waitFor("plaaseWaittext", 1);
    second.wait(3);
    second.net(false);
    second.wait(40);
    EXPECT_TRUE(second.sees("NetworkLostPanel"));
    EXPECT_EQ(purseOf(second), paid);
}

TEST_F(InterruptedMatch, AClaimThatWasOvertakenByAReturnLapses) {
    begin();
    playBall(first, Zero);
    second.pause();
    first.wait(19.5);
    second.resume();
    ASSERT_TRUE(second.waitUntil([&] { return second.logged("Opponent is win"); }, 1));
    playBall(second, Zero);
    playBall(first, Two);
    first.wait(1);
    first.net(false);
    first.wait(1);
    first.net(true);
    expectFirstToWinOnRuns();
}

TEST_F(InterruptedMatch, ARoomReplyThatComesAfterTheMatchWasLeftStartsNothing) {
    begin();
    second.net(false);
    press(second, "Button_CloseNetworkPopup");
    second.net(true);
    reachMainPanel(second);
    // The server still holds his seat, and so tells of a room that the opponent has left.
    second.log().clear();
    second.run([] { addHttpRequest(HTTP_STATE::FETCH_ROOM_DETAILS_FROMID); });
    second.wait(1);
    EXPECT_TRUE(second.logged("Room Name"));
    second.wait(25);
    EXPECT_FALSE(second.logged("connect    socket"));
    EXPECT_EQ(purseOf(second), paid);
}

TEST_F(InterruptedMatch, AConnectionLostForGoodGivesTheMatchAway) {
    begin();
    playBall(first, Two);
    playBall(second, Zero);
    second.net(false);
    second.wait(18.5);
    EXPECT_TRUE(second.sees("reConnectingpopup"));
    second.waitFor("NetworkLostPanel", 1);
    expectWin(first);

    // Too late: the match is not taken up again, and nothing is refunded.
    second.net(true);
    second.wait(2);
    second.tap("Button_CloseNetworkPopup");
    reachMainPanel(second).wait(40);
    EXPECT_EQ(menuStateOf(second), MenuState::Main);
    EXPECT_FALSE(second.run([] { return MainSocketConnection::instance().connection.isSocketConnet(); }));
    EXPECT_EQ(purseOf(second), paid);
}

// The panel ends the match on this side: a forfeit that reaches it behind the panel, won or lost,
// pays nothing, and the opponent's win stands alone.
TEST_F(InterruptedMatch, AForfeitThatComesBehindTheNetworkLostPanelPaysNothing) {
    begin();
    playBall(first, Two);
    playBall(second, Zero);
    second.net(false);
    second.waitFor("NetworkLostPanel", 20);
    expectWin(first);
    second.net(true);
    const auto xpOf = [](HeadlessGame& game) {
        return game.run([] { return EconomyManager::instance().masterXp(); });
    };
    const auto winsOf = [](HeadlessGame& game) {
        return game.run([] { return PlayerProfileManager::instance().career().matchesWon; });
    };
    const int xp = xpOf(second);
    second.log().clear();
    // The room that the opponent has left, as a reply that was on its way would tell of it; the
    // verdict that it asks for is the server's loss, which pays a side that left nothing.
    second.run([] { addHttpRequest(HTTP_STATE::FETCH_ROOM_DETAILS_FROMID); });
    second.wait(kPayOutSeconds);
    ASSERT_TRUE(second.logged("Room Name"));
    EXPECT_TRUE(second.sees("NetworkLostPanel"));
    EXPECT_FALSE(second.sees("OpponentPlayerLeftPopup") || second.sees("GameOverPanel"));
    press(second, "Button_CloseNetworkPopup");
    reachMainPanel(second).wait(2);
    EXPECT_EQ(purseOf(second), paid);
    EXPECT_EQ(xpOf(second), xp);
    EXPECT_EQ(winsOf(first) + winsOf(second), 1);
}

TEST_F(InterruptedMatch, WhoeverComesBackToAnEmptyRoomAfterTheClaimHasLost) {
    begin();
    playBall(first, Zero);
    first.wait(3);
    // The claim is sent while the socket is down, so only the server can tell of it.
    second.pause();
    second.net(false);
    first.waitFor("GameOverPanel");
    second.net(true);
    second.resume();
    second.waitFor("GameOverPanel");
    expectWin(first);
    EXPECT_EQ(resultShownOn(second), "lose");
    EXPECT_EQ(purseOf(second), paid);
}

TEST_F(InterruptedMatch, AQuitWhileTheOpponentIsAwayIsHisWinWhenHeComesBack) {
    begin();
    playBall(first, Two);
    playBall(second, Zero);
    second.net(false);
    first.wait(5);
    first.tap("Button_IngameHome");
    first.wait(0.4);
    first.tap("Button_ExitGame_Yes");
    first.waitForScene(scene::kMainMenu);
    // Longer away than a returning player may be before the room counts him the loser.
    second.wait(8);
    second.net(true);
    expectWin(second);
    EXPECT_EQ(purseOf(first), paid);
}

// The side that got into the match never heard of the other there, so neither wins, and both have
// their fees back.
TEST_F(InterruptedMatch, APauseOnTheWayInThatLastsTooLongVoidsTheMatch) {
    startSearch(first);
    startSearch(second);
    second.waitFor("totalEnteryFeeobj");
    second.pause();
    first.waitForScene(scene::kMultiplayer);
    first.waitForScene(scene::kMainMenu);
    second.resume();
    expectVoid();
}

TEST_F(InterruptedMatch, AnOpponentCutOffOnTheWayInVoidsTheMatch) {
    startSearch(first);
    startSearch(second);
    second.waitFor("totalEnteryFeeobj");
    second.pause();
    second.net(false);
    first.waitForScene(scene::kMultiplayer);
    first.waitForScene(scene::kMainMenu);
    second.net(true);
    second.resume();
    expectVoid();
}

TEST_F(InterruptedMatch, ARematchSurvivesPausesWhileOneSideIsStillOnTheResult) {
    begin();
    expectFirstToWinOnRuns();
    first.tap("Button_Rematch");
    first.wait(2);
    second.tap("Button_Rematch");
    first.waitForScene(scene::kMainMenu);
    second.pause();
    // These are packets 0 and 1 of the new match, which the other side has yet to enter.
    first.pause();
    first.resume();
    first.waitForScene(scene::kMultiplayer);
    second.resume();

    const Duel again = awaitMatch(first, second);
    EXPECT_EQ(&again.first, &second);
    playBall(second, Two);
    playBall(first, Two);
}

TEST_F(InterruptedMatch, APeerWhoRejoinsAndStaysSilentForfeitsAfter29Seconds) {
    begin();
    playBall(first, Zero);
    second.pause();
    first.wait(1);
    first.net(false);
    first.wait(1);
    first.net(true);
    first.waitFor("plaaseWaittext", 1);
    first.wait(8.8);
    EXPECT_FALSE(first.sees("waittingForOpponentpopup"));
    first.waitFor("waittingForOpponentpopup", 0.4);
    first.wait(19.8);
    EXPECT_FALSE(first.sees("OpponentPlayerLeftPopup"));
    first.waitFor("OpponentPlayerLeftPopup", 0.4);
}

TEST_F(InterruptedMatch, NothingThatAPeerSaysOfHimselfOrHisBallBreaksIt) {
    const auto say = [&](ObjectPacket&& packet) {
        first.run([&] {
            MainSocketConnection& client = MainSocketConnection::instance();
            client.connection.send(client.numbering.number(packet));
        });
    };
    startSearch(first);
    ASSERT_TRUE(first.waitUntil([] { return MainSocketConnection::instance().Connected(); }));
    first.run([] {
        MainSocketConnection::instance().isPlayerDataSend = true;
        MainSocketConnection::instance().isTurn = true;
    });
    PlayerData profile;
    profile.playerName = std::string(5000, 'W') + "\n{}%s";
    profile.playerImageValue = profile.playerCity = INT_MIN;
    profile.playerCountry = profile.playerXPLevel = profile.playerXP = INT_MAX;
    profile.playerXPBarStatus = 3e38f;
    // In place of the real one; it goes out when the other side asks for a resend.
    first.run([&] { MainSocketConnection::instance().numbering.number(profile); });
    startSearch(second);
    ASSERT_TRUE(second.waitUntil([&] { return second.logged("Joined"); }));
    second.run([] { MainSocketConnection::instance().SendLostPacakgeData(); });
    second.waitFor("whosTurnFirstText");

    ReadyForGame ready;
    ready.batID = INT_MIN;
    ready.batSixerValue = INT_MAX;
    say(std::move(ready));
    const auto ball = [](int type, int forceX, int forceY, float angle) {
        GameData packet;
        packet.ballNumber = type;
        packet.ballHit = packet.playerCatch = true;
        packet.ballPosX = -3;
        packet.ballHitForceX = forceX;
        packet.ballHitForceY = forceY;
        packet.handRotationZ.assign(2000, angle);
        return packet;
    };
    say(ball(0, 1000, 300, 0));
    say(ball(6, 1000, 300, 0));
    say(ball(1, INT_MIN, 300, 0));
    say(ball(1, 1000, INT_MAX, 0));
    say(ball(1, 1000, 300, 3e38f));
    second.wait(0.5);
    EXPECT_THAT(second.errors(), testing::SizeIs(5));

    second.tap("Button_OpenOpponentCardPanel");
    second.wait(0.5);
    second.shot(folderOf(second).path() + "/card.png");
    second.back();
    playOut(duel, Two, Zero);
    second.waitFor("GameOverPanel");
    second.wait(kPayOutSeconds);
    second.shot(folderOf(second).path() + "/result.png");
    EXPECT_EQ(resultShownOn(second), "lose");
}

}  // namespace
}  // namespace tallowby
