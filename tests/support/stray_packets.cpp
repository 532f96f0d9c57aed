#include "support/stray_packets.h"

#include <fmt/core.h>

#include <climits>

#include "multiplayer/match/match.h"
#include "multiplayer/match/rules/ball_packet.h"

namespace tallowby {
namespace {

constexpr int kFloodRounds = 200;
constexpr int kReadyRepeats = 50;
constexpr double kArrivalSeconds = 0.5;

const BallRecord kSix{.ballPosX = -1,
                      .ballHitType = HitType::Six,
                      .ballHit = true,
                      .ballHitForceX = 1000,
                      .ballHitForceY = 800};

std::string resendRequest(int lostId) {
    return fmt::format(R"({{"lostId":{},"messegeID":4}})", lostId);
}

void sendRaw(HeadlessGame& sender, const std::vector<std::string>& frames) {
    sender.run([&frames] {
        for (const std::string& frame : frames) relayClient().connection.send(frame);
    });
    sender.wait(kArrivalSeconds);
}

/// Each under the sender's next number.
template <class Make>
void forge(HeadlessGame& sender, int times, Make make) {
    sender.run([&] {
        for (int time = 0; time < times; ++time) {
            auto packet = make();
            relayClient().connection.send(relayClient().numbering.number(packet));
        }
    });
    sender.wait(kArrivalSeconds);
}

void forgeReady(HeadlessGame& sender, int times) {
    forge(sender, times, [] {
        ReadyForGame ready;
        ready.startGame = true;
        return ready;
    });
}

}  // namespace

std::string_view nameOf(Stray stray) {
    constexpr std::array<std::string_view, kStrays.size()> names{
        "ResendFromZero", "ResendTheLast", "ResendBeyondTheLast", "ResendNegative", "ResendHuge",
        "ResendFlood",    "ReadyAgain",    "ReadyAgainAndAgain",  "BallOutOfTurn"};
    return names[static_cast<std::size_t>(stray)];
}

void slipIn(Stray stray, HeadlessGame& sender, HeadlessGame& receiver) {
    // The receiver's own count says what "the last" is.
    const int sentByReceiver = receiver.run([] { return relayClient().numbering.sendDataCounter(); });
    switch (stray) {
        case Stray::ResendFromZero: return sendRaw(sender, {resendRequest(0)});
        case Stray::ResendTheLast: return sendRaw(sender, {resendRequest(sentByReceiver - 1)});
        case Stray::ResendBeyondTheLast: return sendRaw(sender, {resendRequest(sentByReceiver)});
        case Stray::ResendNegative: return sendRaw(sender, {resendRequest(-1)});
        case Stray::ResendHuge: return sendRaw(sender, {resendRequest(INT_MAX)});
        case Stray::ResendFlood: {
            std::vector<std::string> flood;
            for (int round = 0; round < kFloodRounds; ++round) {
                for (int lostId = -1; lostId <= sentByReceiver + 1; ++lostId)
                    flood.push_back(resendRequest(lostId));
            }
            return sendRaw(sender, flood);
        }
        case Stray::ReadyAgain: return forgeReady(sender, 1);
        case Stray::ReadyAgainAndAgain: return forgeReady(sender, kReadyRepeats);
        case Stray::BallOutOfTurn: return forge(sender, 1, [] { return packetOf(kSix); });
    }
}

}  // namespace tallowby
