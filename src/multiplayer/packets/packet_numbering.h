#pragma once

#include <span>
#include <string>
#include <vector>

#include "multiplayer/packets/packets.h"

namespace tallowby {

/// One side's count of a match's packets. It lets the receiver refuse what does not follow the last
/// packet it took, and the sender repeat what the peer has missed.
class PacketNumbering {
public:
    /// Gives the packet the next number and keeps its text, which is what to send.
    const std::string& number(ObjectPacket& packet);
    /// True, and counted, when the number follows the last one accepted. 0 opens a match, so it is
    /// always accepted.
    bool accept(int packetId);
    /// Whether accept() would take that number.
    bool follows(int packetId) const { return packetId == 0 || packetId == receviceDataCounter_ + 1; }

    /// The next packet sent is number 0 again; what has been received stays counted.
    void restartSending() { sendDataList_.clear(); }

    DataLost resendRequest() const;
    /// What a peer lacks whose last accepted number is `lostId`. As 0 also stands for none at all,
    /// it brings packet 0 again. A negative number brings nothing.
    std::span<const std::string> missedSince(int lostId) const;

    int sendDataCounter() const { return static_cast<int>(sendDataList_.size()); }
    int receviceDataCounter() const { return receviceDataCounter_; }
    const std::vector<std::string>& sendDataList() const { return sendDataList_; }

private:
    std::vector<std::string> sendDataList_;
    int receviceDataCounter_ = 0;
};

}  // namespace tallowby
