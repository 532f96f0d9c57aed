#include <gtest/gtest.h>

#include "batting/rules/ball_record.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "multiplayer/packets/packets.h"
#include "platform/json_reader.h"
#include "server/matches/ball_check.h"

namespace tallowby {
namespace {

/// What the game replays: the packet reads, and its ball could have been bowled and struck.
bool gameReplays(const std::string& text) {
    try {
        return canReplay(recordOf(readPacket<GameData>(JsonReader::parse(text))));
    } catch (const std::exception&) {
        return false;
    }
}

std::string struck(const std::string& changes) {
    std::string text =
        R"({"packetId":3,"messegeID":1,"ballNumber":2,"ballHitForceX":1000,"ballHitForceY":300,)"
        R"("ballHitType":"Six","ballPosX":-2.5,"ballHit":true,"playerCatch":false,)"
        R"("rotationHandZ":10,"isBallBouns":false,"handRotationZ":{"0":1.5,"1":-20})";
    return changes.empty() ? text + "}" : text + "," + changes + "}";
}

// The relay books a ball only where the game would replay it, or the two would count different turns.
TEST(BallCheck, TheRelayBooksTheBallsThatTheGameReplaysAndNoOthers) {
    GameData missed;
    missed.ballNumber = 1;
    missed.ballPosX = GameData::kNoTap;
    const std::vector<std::string> packets = {
        missed.wireText(),
        struck(""),
        struck(R"("ballNumber":0)"),
        struck(R"("ballNumber":6)"),
        struck(R"("ballNumber":"3")"),
        struck(R"("ballHitForceX":5000)"),
        struck(R"("ballHitForceY":-900)"),
        struck(R"("ballPosX":-8)"),
        struck(R"("ballPosX":1e300)"),
        struck(R"("ballHit":"yes")"),
        struck(R"("handRotationZ":{"0":400})"),
        struck(R"("handRotationZ":[1,2])"),
        R"({"packetId":3,"messegeID":1,"ballNumber":2})",
        "not a packet",
    };
    for (const std::string& packet : packets) {
        EXPECT_EQ(server::isReplayableBall(packet), gameReplays(packet)) << packet;
    }
    EXPECT_TRUE(server::isReplayableBall(struck("")));
    EXPECT_FALSE(server::isReplayableBall(struck(R"("ballNumber":6)")));
}

}  // namespace
}  // namespace tallowby
