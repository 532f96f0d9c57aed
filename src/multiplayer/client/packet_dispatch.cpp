#include "multiplayer/client/packet_dispatch.h"

#include "collection/bats/catalogue.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/match_link.h"
#include "platform/json_reader.h"
#include "platform/log.h"

namespace tallowby {
namespace {

constexpr double kLookForMatchSeconds = 0.2;
/// Ten times a long ball with all its hand angles.
constexpr std::size_t kLongestPacketBytes = 48 * 1024;

/// Only the reading is guarded: an error in what the game then does is the game's own.
template <class Read>
auto readOrLog(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception& error) {
        logError("A packet of the opponent was dropped: {}", error.what());
        return std::nullopt;
    }
}

template <class Packet>
std::optional<Packet> packetOf(const JsonReader& json) {
    return readOrLog([&] { return readPacket<Packet>(json); });
}

}  // namespace

void PacketDispatch::handle(const std::string& frame) {
    if (frame.find(kPacketIdKey) == frame.npos && frame.find(kLostIdKey) == frame.npos) return;
    if (frame.size() > kLongestPacketBytes) return logError("A packet of the opponent was dropped: too long");
    const std::optional<JsonReader> json = readOrLog([&] { return JsonReader::parse(frame); });
    if (!json) return;

    // The keys decide and not the text, in which a player's name may spell either of them.
    if (json->has(kPacketIdKey) || !json->has(kLostIdKey)) return receive(*json);
    if (const auto request = packetOf<DataLost>(*json)) resend(*request);
}

void PacketDispatch::receive(const JsonReader& json) {
    const auto head = readOrLog(
        [&] { return std::pair(json[kPacketIdKey].integer(), MessageId{json[kMessageIdKey].integer()}); });
    if (!head) return;
    const auto [number, kind] = *head;
    client_.presence.StopDataRecevieTimer();
    if (!client_.numbering.accept(number)) return logDebug("Package Data Lost");
    if (number == 0 && client_.isRematch) client_.isPeerInRematch = true;

    switch (kind) {
        case MessageId::playerData:
            if (const auto profile = packetOf<PlayerData>(json)) onProfile(*profile);
            return;
        case MessageId::gameData:
            logDebug("Recevice Message{}", json.json());
            if (const auto ball = packetOf<GameData>(json)) onBall(*ball);
            return;
        case MessageId::reMatch:
            if (const auto wish = packetOf<Rematch>(json)) onRematch(*wish);
            return;
        case MessageId::readyMatch:
            if (const auto ready = packetOf<ReadyForGame>(json)) onReady(*ready);
            return;
        case MessageId::gameLeft:
            if (const auto pause = packetOf<GameLeft>(json)) client_.presence.onPeerPause(*pause);
            return;
        case MessageId::gameOpponent:
            if (!packetOf<GameOpponent>(json)) return;
            client_.room.opponentisWinner = true;
            return logDebug("Opponent is win------------");
        case MessageId::forceQuitGame:
            if (!packetOf<ForceQuitGame>(json)) return;
            if (MatchLink* match = MatchLink::find()) match->PlayerLeftGameOver();
            return logDebug("You is win------------");
        default: return;
    }
}

void PacketDispatch::resend(const DataLost& request) {
    client_.presence.StopDataRecevieTimer();
    for (const std::string& text : client_.numbering.missedSince(request.packetId)) {
        logDebug("send Message Lost data{}", text);
        client_.connection.send(text);
    }
    client_.peerCaughtUp.raise();
    MatchLink* match = MatchLink::find();
    if (match && request.packetId == 0 && client_.numbering.sendDataCounter() == 0) {
        match->PlayerDataSendWhenStop();
    }
}

void PacketDispatch::onProfile(PlayerData profile) {
    logDebug("playerData");
    if (client_.oppenentPlayerData) return;
    client_.room.opponentPlayerId = profile.playerId;
    client_.oppenentPlayerData = std::move(profile);
    client_.AssignOpponentName.raise();
}

void PacketDispatch::onBall(const GameData& ball) {
    // Whoever bats on has dropped a claim that this side's return overtook.
    client_.room.opponentisWinner = false;
    if (MatchLink* match = MatchLink::find()) match->OpponentGamePlay(ball);
}

void PacketDispatch::onRematch(const Rematch& wish) {
    MatchLink* match = MatchLink::find();
    if (!match) return;
    match->reMatchData = wish;
    match->onPeerRematch(wish);
}

void PacketDispatch::onReady(const ReadyForGame& ready) {
    client_.opponentMatchData = ready;
    start(startMatch(ready));
    if (!client_.gameLeftData) return;
    logDebug("waitting");
    client_.presence.forgetPeerPause();
}

Task PacketDispatch::startMatch(ReadyForGame ready) {
    // This side may still be on the menu, or, after a pause, on the result that led to the rematch.
    while (!MatchLink::find() || client_.isRematch) co_await seconds(kLookForMatchSeconds);

    MatchLink& match = *MatchLink::find();
    match.setShown(PresencePanel::plaaseWaittext, false);
    if (ready.startGame && !match.isReadyForGame) {
        match.isReadyForGame = true;
        client_.SendPlayerData(MessageId::readyMatch);
    }
    if (const Bat* bat = BatNGlovesUpgradeManager::instance().findBat(ready.batID)) {
        match.opponentSelectedBatType = bat->batType;
    }
    match.StartGame();
}

}  // namespace tallowby
