/*
 * Stores the text of each sent packet at the index equal to its number, so a resend is a slice of
 * that list.
 */
#include "multiplayer/packets/packet_numbering.h"

namespace tallowby {

const std::string& PacketNumbering::number(ObjectPacket& packet) {
    packet.packetId = sendDataCounter();
    return sendDataList_.emplace_back(packet.wireText());
}

bool PacketNumbering::accept(int packetId) {
    if (!follows(packetId)) return false;
    if (packetId == 0) {
        hasBegun_ = true;
        mayBeginAgain_ = false;
    }
    receviceDataCounter_ = packetId;
    return true;
}

DataLost PacketNumbering::resendRequest() const {
    DataLost request;
    request.packetId = receviceDataCounter_;
    return request;
}

std::span<const std::string> PacketNumbering::missedSince(int lostId) const {
    if (lostId < 0 || lostId >= sendDataCounter()) return {};
    // With five sent, a lostId of 2 brings 3 and 4, and 4 brings nothing. The span is valid until
    // the list next changes.
    return std::span(sendDataList_).subspan(lostId == 0 ? 0 : static_cast<std::size_t>(lostId) + 1);
}

}  // namespace tallowby
