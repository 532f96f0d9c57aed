#pragma once

#include <span>
#include <string>
#include <vector>

#include "multiplayer/packets/packets.h"

namespace tallowby {

/// One side's count of a match's packets. It lets the receiver refuse what does not follow the last
/// packet it took, and the sender repeat what the peer has missed.
///
/// A count begins with the peer's packet 0, once. A resend brings packet 0 again with everything
/// else, since a request for 0 cannot say whether 0 itself arrived; taking it a second time would
/// start the count anew and replay all that followed it. So only an agreed rematch lets the peer
/// begin again, and nothing a peer sends in a match under way renumbers it.
class PacketNumbering {
public:
    /// Gives the packet the next number and keeps its text, which is what to send.
    const std::string& number(ObjectPacket& packet);
    /// True, and counted, when the number follows the last one accepted.
    bool accept(int packetId);
    /// Whether accept() would take that number: 0 when the count has not begun or may begin again,
    /// else the number after the last one taken.
    bool follows(int packetId) const {
        return packetId == 0 ? !hasBegun_ || mayBeginAgain_
                             : hasBegun_ && packetId == receviceDataCounter_ + 1;
    }

    /// Both sides have asked for a rematch, which the peer numbers from 0 again, perhaps before this
    /// side has left the result.
    void allowNewCount() { mayBeginAgain_ = true; }
    /// The next packet sent is number 0 again; what has been received stays counted.
    void restartSending() { sendDataList_.clear(); }

    DataLost resendRequest() const;
    /// What a peer lacks whose last accepted number is `lostId`: only what was sent. As 0 also stands
    /// for none at all, it brings packet 0 again. A negative number brings nothing.
    std::span<const std::string> missedSince(int lostId) const;

    int sendDataCounter() const { return static_cast<int>(sendDataList_.size()); }
    int receviceDataCounter() const { return receviceDataCounter_; }
    const std::vector<std::string>& sendDataList() const { return sendDataList_; }

private:
    std::vector<std::string> sendDataList_;
    int receviceDataCounter_ = 0;
    /// The peer's packet 0 has been taken.
    bool hasBegun_ = false;
    bool mayBeginAgain_ = false;
};

}  // namespace tallowby
