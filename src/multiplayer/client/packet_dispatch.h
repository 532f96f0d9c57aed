#pragma once

#include <cstddef>
#include <string>

#include "engine/owner.h"
#include "multiplayer/packets/packets.h"

namespace tallowby {

class MainSocketConnection;

/// Reads the peer's frames: hands each packet that comes in order to whoever it concerns, and answers
/// resend requests. A frame that cannot be read is logged and dropped.
///
/// Only a packet that comes in order and reads as one the match knows, or a resend request, shows
/// that the opponent is there and ends the waits for him. A peer that sends anything else as fast as
/// it can is as good as silent, and the waits end the match by their rules.
class PacketDispatch : public Owner {
public:
    explicit PacketDispatch(MainSocketConnection& client) : client_(client) {}

    void handle(const std::string& frame);
    /// Logs how many frames were refused for their number since the last call, if any were.
    void logRefusals();
    /// How many frames have been parsed whole: a refused one in the wire's form is not.
    std::size_t framesParsed() const { return framesParsed_; }

private:
    void receive(const JsonReader& json);
    /// Hands the packet on when it reads as that kind.
    template <class Packet, class Act>
    void take(const JsonReader& json, Act act);
    void resend(const DataLost& request);

    void onProfile(PlayerData profile);
    void onBall(const GameData& ball);
    void onRematch(const Rematch& wish);
    void onReady(const ReadyForGame& ready);
    Task startMatch(ReadyForGame ready);

    MainSocketConnection& client_;
    int refusals_ = 0;
    std::size_t framesParsed_ = 0;
};

}  // namespace tallowby
