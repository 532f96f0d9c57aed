/*
 * Plays matches between two headless games, Ann's and Ben's, and reads what their screens show.
 * Most tests meet first, then bat, leave or forge balls, and check the texts, popups and results
 * on either side. Forged packets go out through the sender's own connection, so they meet the
 * checks of a running match. Ann bats first throughout.
 */
#include "multiplayer/match/match.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

const BallRecord kSix{.ballPosX = -1,
                      .ballHitType = HitType::Six,
                      .ballHit = true,
                      .ballHitForceX = 1000,
                      .ballHitForceY = 800};

class MatchScene : public MatchTest {
protected:
    /// Under its next number, as a modified game could.
    static void forge(HeadlessGame& sender, ObjectPacket&& packet) {
        // The number comes from the sender's own count, so the packet is not refused as a repeat
        // or a gap, and the game's later packets follow on from it.
        sender.run([&packet] { relayClient().connection.send(relayClient().numbering.number(packet)); });
        sender.wait(0.2);
    }

    static void pressBack(HeadlessGame& game) {
        game.back();
        game.wait(0.4);
    }
};

TEST_F(MatchScene, CountsDownAndAlternatesBallByBall) {
    meet();
    EXPECT_EQ(ann.text("whosTurnFirstText"), "You are starting first!");
    EXPECT_EQ(ben.text("whosTurnFirstText"), "Opponent starting first!");
    // The half second puts each check below in the middle of its count, away from the change of
    // text.
    ann.wait(0.5);
    for (const char* count : {"3", "2", "1", "GO..."}) {
        EXPECT_EQ(ann.text("tapToplay"), count);
        ann.wait(1);
    }
    EXPECT_TRUE(ann.sees("ball") && ann.sees("myTurnNotifier") && ann.sees("turnNotifier:0"));
    EXPECT_TRUE(ben.sees("opponentTurnNotifier") && ben.sees("turnNotifier:1"));
    EXPECT_FALSE(ben.sees("ball") || ann.sees("tapToplay") || ann.sees("plaaseWaittext"));

    tapField(ann);
    const std::string token = awaitBooking(ann);
    EXPECT_TRUE(ann.sees("earlyObj") && ann.sees("turnNotifier:1"));
    // A tap means nothing during the opponent's ball.
    ben.wait(1);
    tapField(ben);
    ASSERT_TRUE(ben.waitUntil([&] { return ben.text("opponentOverText") == "Over : 0.1"; }, 2));
    EXPECT_EQ(ben.text("opponentBallImage:0"), token);
    EXPECT_EQ(ben.text("opponentScoreText"), ann.text("playerScoreText"));
    EXPECT_FALSE(ben.sees("earlyObj"));
    // Ben's own ball follows about three seconds after the replay is booked: it is not there at
    // 2.9 and has to appear by 3.1.
    ben.wait(2.9);
    EXPECT_TRUE(ben.sees("myTurnNotifier") && !ben.sees("ball"));
    ben.waitFor("ball", 0.2);
}

// All the real balls are left alone, so the match is a draw without runs. A single forged six that
// was booked would give one side the win.
TEST_F(MatchScene, ABallOutOfTurnIsNotBooked) {
    meet();
    awaitBall(ann);
    forge(ben, packetOf(kSix));  // On Ann's own turn.
    awaitBooking(ann);
    forge(ann, packetOf(kSix));  // During Ben's replay.
    for (int ball = 0; ball < 6; ++ball) {
        leaveBall(ben);
        // Ann's first ball was booked before the loop, so she has five left to Ben's six.
        if (ball < 5) leaveBall(ann);
    }
    forge(ann, packetOf(kSix));  // After her last ball.
    ann.wait(1.6);
    forge(ben, packetOf(kSix));  // After his.
    EXPECT_FALSE(ann.waitUntil([&] { return ann.sees("ballHit"); }, 2));

    ann.waitFor("GameOverPanel");
    ben.waitFor("GameOverPanel");
    EXPECT_EQ(resultShownOn(ann), "draw");
    EXPECT_EQ(resultShownOn(ben), "draw");
}

TEST_F(MatchScene, ABallThatCannotBeReplayedLeavesItsTurnOpen) {
    meet();
    BallRecord struckBehindTheStumps = kSix;
    struckBehindTheStumps.ballPosX = -9;
    // Neither of these two may use up Ann's turn. If one did, the good six further down would be
    // out of turn and Ben would not book it.
    forge(ann, packetOf({.ballNumber = 6}));
    forge(ann, packetOf(struckBehindTheStumps));
    EXPECT_FALSE(ben.sees("ball"));

    // This one overtakes Ben's countdown.
    forge(ann, packetOf(kSix));
    EXPECT_FALSE(ben.waitUntil([&] { return ben.sees("tapToplay"); }, 3));
    // Six runs and no wicket: the six alone was booked.
    EXPECT_EQ(ben.text("opponentScoreText"), "6/0");
}

TEST_F(MatchScene, AnOpponentWhoseBallNeverComesForfeits) {
    meet();
    // Her game stands still without a word, and her connection stays up.
    ann.run([] { app().setTimeScale(0); });
    forge(ann, packetOf({.ballNumber = 6}));
    ben.waitFor("waittingForOpponentpopup");
    // A refused ball still closes the waiting popup, but it does not stand in for the ball that
    // Ben awaits, so he wins all the same.
    forge(ann, packetOf({.ballNumber = 6}));
    EXPECT_FALSE(ben.sees("waittingForOpponentpopup"));
    ben.waitFor("winTextHeading");
    EXPECT_FALSE(ann.sees("winTextHeading"));
}

// He never came into the match, so it is no win: Ann has her fee back.
TEST_F(MatchScene, AnOpponentWhoIsNeverReadyLeavesTheMatchVoid) {
    startSearch(ann);
    startSearch(ben);
    // Ben has to stop after the two are paired but before he is ready. The arrival of Ann's data
    // on his side marks that point.
    ASSERT_TRUE(ben.waitUntil([] { return relayClient().oppenentPlayerData.has_value(); }));
    ben.run([] { app().setTimeScale(0); });
    ann.waitFor("waittingForOpponentpopup");
    ann.waitFor("ToastMessagePopup", 40);
    EXPECT_FALSE(ann.sees("winTextHeading"));
    ann.waitForScene(scene::kMainMenu);
    EXPECT_EQ(gainsOf(ann).coins, 0);
}

TEST_F(MatchScene, ARepeatedReadyPacketRestartsNothing) {
    meet();
    leaveBall(ann);
    ReadyForGame ready;
    ready.startGame = true;
    // The number is unlike any real count here, so finding it on the card proves that the repeated
    // packet was read, although it started no new countdown.
    ready.playerTotalMultiplayerMatchPlayedValue = 41;
    forge(ben, std::move(ready));
    EXPECT_FALSE(ann.sees("tapToplay"));
    ann.tap("Button_OpenOpponentCardPanel");
    EXPECT_EQ(ann.text("opponentTotalMultiplayerMatchesPlayed"), "Multiplayer Match Played : 41");
    pressBack(ann);
    playOut({ann, ben}, HitType::Zero, HitType::Two);
    expectScoresAgree({ann, ben});
}

TEST_F(MatchScene, TheBackKeyClosesACardOrElseTogglesTheExitPopup) {
    meet();
    ben.tap("Button_OpenPlayerCardPanel");
    EXPECT_EQ(ben.text("playerTotalMultiplayerMatchesPlayed"), "Multiplayer Match Played : 1");
    // With a card open, the key closes the card and must not open the exit popup in the same
    // press.
    pressBack(ben);
    EXPECT_FALSE(ben.sees("playerCardPanel") || ben.sees("ExitGamePopup"));
    pressBack(ben);
    EXPECT_TRUE(ben.sees("ExitGamePopup"));
    pressBack(ben);
    EXPECT_FALSE(ben.sees("ExitGamePopup"));

    // The match goes on behind the popup.
    pressBack(ben);
    ASSERT_TRUE(ben.waitUntil([&] { return ben.text("opponentOverText") == "Over : 0.1"; }));
    ben.tap("Button_ExitGame_No");
    EXPECT_FALSE(ben.sees("ExitGamePopup"));
    // Any token but "0" shows that Ben's taps reach the field again once the popup is closed.
    EXPECT_NE(batBall(ben, HitType::Two), "0");
}

}  // namespace
}  // namespace tallowby
