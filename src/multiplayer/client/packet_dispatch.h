#pragma once

#include <string>

#include "engine/owner.h"
#include "multiplayer/packets/packets.h"

namespace tallowby {

class MainSocketConnection;

/// Reads the peer's frames: hands each packet that comes in order to whoever it concerns, and answers
/// resend requests. A frame that cannot be read is logged and dropped.
class PacketDispatch : public Owner {
public:
    explicit PacketDispatch(MainSocketConnection& client) : client_(client) {}

    void handle(const std::string& frame);

private:
    void receive(const JsonReader& json);
    void resend(const DataLost& request);

    void onProfile(PlayerData profile);
    void onBall(const GameData& ball);
    void onRematch(const Rematch& wish);
    void onReady(const ReadyForGame& ready);
    Task startMatch(ReadyForGame ready);

    MainSocketConnection& client_;
};

}  // namespace tallowby
