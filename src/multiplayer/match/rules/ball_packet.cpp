/*
 * Converts a ball between the engine's record and the packet that travels to the peer. The fields
 * are copied one for one, except the hit type, which is an enum in the record and a name in the
 * packet.
 */
#include "multiplayer/match/rules/ball_packet.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tallowby {
namespace {

/// In the order of HitType.
constexpr std::array<std::string_view, 4> kHitTypeNames{"Zero", "Six", "Three", "Two"};

HitType hitTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(kHitTypeNames, name);
    // The position in the table is the enum's value: "Three" is found at index 2 and becomes the
    // third HitType. An unknown name counts as Zero.
    return found == kHitTypeNames.end() ? HitType::Zero : static_cast<HitType>(found - kHitTypeNames.begin());
}

/// All that the two forms of a ball hold alike.
void copyBall(const auto& from, auto& to) {
    // Serves both directions, so a field added to both forms must be added here too, or it is lost
    // on the way.
    to.ballNumber = from.ballNumber;
    to.isBallBouns = from.isBallBouns;
    to.ballPosX = from.ballPosX;
    to.ballHit = from.ballHit;
    to.ballHitForceX = from.ballHitForceX;
    to.ballHitForceY = from.ballHitForceY;
    to.playerCatch = from.playerCatch;
    to.rotationHandZ = from.rotationHandZ;
    to.handRotationZ = from.handRotationZ;
}

}  // namespace

GameData packetOf(const BallRecord& record) {
    GameData packet;
    copyBall(record, packet);
    packet.ballHitType = kHitTypeNames[static_cast<std::size_t>(record.ballHitType)];
    return packet;
}

BallRecord recordOf(const GameData& packet) {
    BallRecord record;
    copyBall(packet, record);
    record.ballHitType = hitTypeNamed(packet.ballHitType);
    return record;
}

}  // namespace tallowby
