/*
 * Pins down the exact text of the packets and the rules for their numbers. The wire tests fill a
 * packet, compare its text and read that text back, while bad input has to throw. The numbering
 * tests drive one PacketNumbering as receiver, which accepts numbers in order, and another as
 * sender, which keeps its sent texts for a resend.
 */
#include "multiplayer/packets/packets.h"

#include <gmock/gmock.h>

#include "multiplayer/packets/packet_numbering.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

using testing::ElementsAreArray;

template <class Packet>
Packet read(std::string_view text) {
    return readPacket<Packet>(JsonReader::parse(text));
}

template <class Packet>
void expectWireForm(const Packet& packet, std::string_view text) {
    EXPECT_EQ(packet.wireText(), text);
    // Reading and writing again catches a field that is written but not read, as long as its value
    // differs from the default. That is why the tests mostly fill in distinct values.
    EXPECT_EQ(read<Packet>(text).wireText(), text);
}

TEST(Packets, AProfileHasItsWireForm) {
    PlayerData profile;
    profile.playerId = 1234567891;
    // The quotes have to be escaped on the wire, while the letter outside ASCII stays as it is.
    profile.playerName = "Zoë \"Z\"";
    profile.playerFbId = "77";
    profile.playerXPLevel = 3;
    profile.playerXP = 14;
    // Floats are written with seven significant digits, so a third becomes 0.3333333.
    profile.playerXPBarStatus = 1.f / 3;
    profile.playerImageValue = -1;
    profile.playerTotalChallengeClearedWinValue = 5;
    profile.playerTotalChallengeRunsValue = 6;
    profile.playerTotalMultiplayerRunsValue = 7;
    profile.playerCountry = 8;
    profile.playerCity = 9;
    expectWireForm(profile,
                   R"({"packetId":0,"messegeID":0,"playerId":1234567891,"playerName":"Zoë \"Z\"",)"
                   R"("playerFbId":"77","playerXPLevel":3,"playerXP":14,"playerXPBarStatus":0.3333333,)"
                   R"("playerImageValue":-1,"playerTotalChallengeClearedWinValue":5,)"
                   R"("playerTotalChallengeRunsValue":6,"playerTotalMultiplayerRunsValue":7,)"
                   R"("playerCountry":8,"playerCity":9})");
}

TEST(Packets, ABallHasItsWireFormWithAndWithoutHandAngles) {
    GameData ball;
    ball.packetId = 2;
    ball.ballNumber = 4;
    ball.ballHitForceX = 1000;
    ball.ballHitForceY = -60;
    ball.ballHitType = "Two";
    ball.ballPosX = -3.14159265f;
    ball.ballHit = ball.isBallBouns = true;
    ball.rotationHandZ = 12.5f;
    // The text stops right after the last key, so each case below adds its own angles and the
    // closing brace.
    const std::string head =
        R"({"packetId":2,"messegeID":1,"ballNumber":4,"ballHitForceX":1000,)"
        R"("ballHitForceY":-60,"ballHitType":"Two","ballPosX":-3.141593,"ballHit":true,)"
        R"("playerCatch":false,"rotationHandZ":12.5,"isBallBouns":true,"handRotationZ":)";
    expectWireForm(ball, head + "{}}");
    ball.handRotationZ = {0, 0.15f, 1e-7f};
    expectWireForm(ball, head + R"({"0":0,"1":0.15,"2":1e-07}})");

    // The keys decide the order, not their place in the text, and a number in quotes is read as a
    // number: "1":2 before "0":"1" gives 1, 2.
    EXPECT_THAT(read<GameData>(head + R"({"1":2,"0":"1"}})").handRotationZ, testing::ElementsAre(1, 2));
    // Refused are a gap in the keys, a value beyond the range of a float, one that is not a
    // number, and anything but an object.
    for (const char* angles : {R"({"0":1,"2":1}})", R"({"0":1e39}})", R"({"0":"nan"}})", "7}", "null}"}) {
        EXPECT_THROW(read<GameData>(head + angles), std::runtime_error) << angles;
    }
}

TEST(Packets, TheSmallKindsHaveTheirWireForms) {
    ReadyForGame ready;
    ready.startGame = true;
    ready.batSixerValue = 20;
    ready.batID = 3;
    ready.playerTotalMultiplayerMatchWinValue = 4;
    ready.playerTotalMultiplayerMatchPlayedValue = 9;
    expectWireForm(ready,
                   R"({"packetId":0,"messegeID":3,"startGame":true,"batSixerValue":20,"batID":3,)"
                   R"("playerTotalMultiplayerMatchWinValue":4,"playerTotalMultiplayerMatchPlayedValue":9})");
    expectWireForm(Rematch(), R"({"packetId":0,"messegeID":2,"ReMatch":false})");
    // This kind carries lostId in place of packetId.
    expectWireForm(DataLost(), R"({"lostId":0,"messegeID":4})");
    expectWireForm(GameOpponent(), R"({"packetId":0,"messegeID":7,"isWintheGame":true})");
    expectWireForm(ForceQuitGame(), R"({"packetId":0,"messegeID":8,"gameQuit":true})");
    // Numbers and booleans may arrive as strings, even with a capital letter, but they are written
    // back plain.
    expectWireForm(read<GameLeft>(R"({"packetId":"7","messegeID":"6","isGameLeft":"True"})"),
                   R"({"packetId":7,"messegeID":6,"isGameLeft":true})");
    // A missing field is an error and does not fall back to a default.
    EXPECT_THROW(read<GameLeft>(R"({"packetId":7,"messegeID":6})"), std::runtime_error);
}

TEST(PacketNumbering, BeginsOnceAndThenAcceptsOnlyTheNextNumber) {
    PacketNumbering numbering;
    EXPECT_FALSE(numbering.accept(1)) << "before packet 0";
    for (int number = 0; number <= 4; ++number) ASSERT_TRUE(numbering.accept(number));
    // A repeat, a gap, one from long ago, and a packet 0 that a full resend brings again.
    for (const int refused : {4, 6, 1, -1, 0, INT_MAX}) EXPECT_FALSE(numbering.accept(refused)) << refused;
    // The request names the last number accepted, 4, and not the missing 5.
    EXPECT_EQ(numbering.resendRequest().wireText(), R"({"lostId":4,"messegeID":4})");
    // None of the refusals moved the count, so 5 is still the next number.
    EXPECT_TRUE(numbering.accept(5));

    // The last word of a match may follow the agreement; the rematch then begins once.
    numbering.allowNewCount();
    // Allowing a new count does not end the old one: 6 still follows 5, and 0 is accepted as well.
    // Taking that 0 uses up the permission, so a second one is refused.
    EXPECT_TRUE(numbering.accept(6));
    EXPECT_TRUE(numbering.accept(0));
    EXPECT_FALSE(numbering.accept(0));
    EXPECT_TRUE(numbering.accept(1));
}

TEST(PacketNumbering, RepeatsWhatFollowsTheLastNumberThePeerAccepted) {
    PacketNumbering numbering;
    std::vector<std::string> sent;
    for (int number = 0; number < 6; ++number) {
        GameLeft packet;
        // Numbering sets the packet's id and returns the text to send, which is also what a resend
        // repeats.
        sent.push_back(numbering.number(packet));
        EXPECT_EQ(read<GameLeft>(sent.back()).packetId, number);
    }
    const auto missed = [&](int lostId) {
        const auto texts = numbering.missedSince(lostId);
        return std::vector(texts.begin(), texts.end());
    };
    EXPECT_THAT(missed(3), ElementsAreArray({sent[4], sent[5]}));
    // Zero brings back everything, packet 0 included, and not just what follows it. A peer that
    // already has packet 0 refuses the repeat.
    EXPECT_EQ(missed(0), sent);
    // Nothing follows the newest number, 5, and numbers that were never sent bring nothing either.
    for (const int lostId : {5, 6, INT_MAX, -1, INT_MIN}) EXPECT_TRUE(missed(lostId).empty()) << lostId;
}

}  // namespace
}  // namespace tallowby
