#include "multiplayer/client/packet_dispatch.h"

#include "collection/bats/catalogue.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/match_link.h"
#include "names/name_rule.h"
#include "platform/json_reader.h"
#include "platform/log.h"
#include "platform/text.h"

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

/// The number of a frame in the form that every packet takes on the wire, read without parsing the
/// rest, so that a flood of refused frames costs next to nothing.
std::optional<int> leadingNumber(std::string_view frame) {
    constexpr std::string_view kHead = R"({"packetId":)";
    if (!frame.starts_with(kHead)) return std::nullopt;
    frame.remove_prefix(kHead.size());
    const std::size_t end = frame.find_first_not_of("-0123456789");
    if (end == frame.npos || frame[end] != ',') return std::nullopt;
    return parseInt(frame.substr(0, end));
}

template <class Packet>
std::optional<Packet> packetOf(const JsonReader& json) {
    return readOrLog([&] { return readPacket<Packet>(json); });
}

}  // namespace

void PacketDispatch::handle(const std::string& frame) {
    if (frame.find(kPacketIdKey) == frame.npos && frame.find(kLostIdKey) == frame.npos) return;
    if (frame.size() > kLongestPacketBytes) return logError("A packet of the opponent was dropped: too long");
    if (const std::optional<int> number = leadingNumber(frame);
        number && !client_.numbering.follows(*number)) {
        ++refusals_;
        return;
    }
    ++framesParsed_;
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
    if (!client_.numbering.accept(number)) {
        ++refusals_;
        return;
    }
    if (number == 0 && client_.isRematch) client_.isPeerInRematch = true;

    switch (kind) {
        case MessageId::playerData:
            return take<PlayerData>(json, [this](PlayerData profile) { onProfile(std::move(profile)); });
        case MessageId::gameData:
            logDebug("Recevice Message{}", json.json());
            return take<GameData>(json, [this](const GameData& ball) { onBall(ball); });
        case MessageId::reMatch: return take<Rematch>(json, [this](const Rematch& wish) { onRematch(wish); });
        case MessageId::readyMatch:
            return take<ReadyForGame>(json, [this](const ReadyForGame& ready) { onReady(ready); });
        case MessageId::gameLeft:
            return take<GameLeft>(json,
                                  [this](const GameLeft& pause) { client_.presence.onPeerPause(pause); });
        case MessageId::gameOpponent:
            return take<GameOpponent>(json, [this](const GameOpponent&) {
                client_.room.opponentisWinner = true;
                logDebug("Opponent is win------------");
            });
        case MessageId::forceQuitGame:
            return take<ForceQuitGame>(json, [](const ForceQuitGame&) {
                if (MatchLink* match = MatchLink::find()) match->PlayerLeftGameOver();
                logDebug("You is win------------");
            });
        default: return;
    }
}

namespace {

template <class Packet>
bool saysAway(const Packet& packet) {
    if constexpr (std::is_same_v<Packet, GameLeft>) {
        return packet.isGameLeft;
    } else {
        return false;
    }
}

}  // namespace

template <class Packet, class Act>
void PacketDispatch::take(const JsonReader& json, Act act) {
    std::optional<Packet> packet = packetOf<Packet>(json);
    if (!packet) return;
    // First, so that a pause of the peer starts a wait that this would stop. A packet that says he is
    // away shows him present no more than silence would: his pause itself sees to the waits.
    if (!saysAway(*packet)) client_.presence.StopDataRecevieTimer();
    act(std::move(*packet));
}

void PacketDispatch::logRefusals() {
    if (refusals_ > 0) logDebug("Package Data Lost: {} out of order", std::exchange(refusals_, 0));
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
    // Only shown, yet under the same rule as one's own: a peer's name may be anything at all.
    profile.playerName = playerNameFrom(profile.playerName);
    if (profile.playerName.empty()) profile.playerName = kDefaultPlayerName;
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
    client_.noteRematchAgreement();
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
    match.isPeerIn = true;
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
