/*
 * Turns packets into JSON and back from a single list of fields for each kind. write and read
 * first handle the number and the message id, then hand the list a Writer or a Reader; both are
 * called with a key and a member, so the two directions can't drift apart. GetJson and SetJson
 * merely pair a packet with its list.
 */
#include "multiplayer/packets/packets.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/json_object.h"
#include "platform/json_reader.h"
#include "platform/text.h"

namespace tallowby {
namespace {

// Rounds to seven significant digits and returns a double, so that 0.1f is written as 0.1 and not
// as 0.10000000149. Text that parseNumber refuses becomes 0.
double sevenDigits(float value) {
    // Adding zero turns -0 into 0.
    return parseNumber(fmt::format("{:.7g}", value)).value_or(0) + 0.0;
}

/// Each packet lists its fields once, as calls of a Writer or a Reader.
struct Writer {
    // Takes the types without an overload of their own. For a float, a MessageId or a list of
    // floats the plain overloads below win over the template.
    template <class Value>
    void operator()(std::string_view key, const Value& value) {
        json.add(key, value);
    }
    void operator()(std::string_view key, MessageId kind) { json.add(key, static_cast<int>(kind)); }
    void operator()(std::string_view key, float value) { json.add(key, sevenDigits(value)); }
    void operator()(std::string_view key, const std::vector<float>& values) {
        // A list travels as an object keyed by index: 1.5 and 2 become {"0": 1.5, "1": 2}.
        Writer byIndex;
        for (std::size_t i = 0; i < values.size(); ++i) byIndex(std::to_string(i), values[i]);
        json.add(key, values.empty() ? JsonValue::emptyObject() : JsonValue(byIndex.json));
    }

    JsonObject json;
};

struct Reader {
    void operator()(std::string_view key, int& value) const { value = json[key].integer(); }
    void operator()(std::string_view key, bool& value) const { value = json[key].flag(); }
    void operator()(std::string_view key, std::string& value) const { value = json[key].text(); }
    // The number is not compared with the known kinds, so the result may match no enumerator.
    void operator()(std::string_view key, MessageId& kind) const { kind = MessageId{json[key].integer()}; }
    void operator()(std::string_view key, float& value) const {
        const double number = json[key].number();
        // Converting a double beyond float's range is undefined, so 1e39 throws before the cast.
        // Fields read earlier have already been overwritten by then.
        if (std::abs(number) > std::numeric_limits<float>::max()) {
            throw std::runtime_error(fmt::format("\"{}\" is too large", key));
        }
        value = static_cast<float>(number);
    }
    void operator()(std::string_view key, std::vector<float>& values) const {
        const Reader byIndex{json[key]};
        // Drops the old contents and takes the length from the number of keys, which are expected
        // to run from 0 upwards.
        values.assign(byIndex.json.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i) byIndex(std::to_string(i), values[i]);
    }

    JsonReader json;
};

// packet is const when writing and mutable when reading, which is why the lists are generic. The
// key strings are what the peer looks up, so both sides must agree on them.
constexpr auto kProfileFields = [](auto& packet, auto& field) {
    field("playerId", packet.playerId);
    field("playerName", packet.playerName);
    field("playerFbId", packet.playerFbId);
    field("playerXPLevel", packet.playerXPLevel);
    field("playerXP", packet.playerXP);
    field("playerXPBarStatus", packet.playerXPBarStatus);
    field("playerImageValue", packet.playerImageValue);
    field("playerTotalChallengeClearedWinValue", packet.playerTotalChallengeClearedWinValue);
    field("playerTotalChallengeRunsValue", packet.playerTotalChallengeRunsValue);
    field("playerTotalMultiplayerRunsValue", packet.playerTotalMultiplayerRunsValue);
    field("playerCountry", packet.playerCountry);
    field("playerCity", packet.playerCity);
};

constexpr auto kBallFields = [](auto& packet, auto& field) {
    field("ballNumber", packet.ballNumber);
    field("ballHitForceX", packet.ballHitForceX);
    field("ballHitForceY", packet.ballHitForceY);
    field("ballHitType", packet.ballHitType);
    field("ballPosX", packet.ballPosX);
    field("ballHit", packet.ballHit);
    field("playerCatch", packet.playerCatch);
    // Not to be confused with handRotationZ below, which is the list of angles.
    field("rotationHandZ", packet.rotationHandZ);
    field("isBallBouns", packet.isBallBouns);
    field("handRotationZ", packet.handRotationZ);
};

constexpr auto kReadyFields = [](auto& packet, auto& field) {
    field("startGame", packet.startGame);
    field("batSixerValue", packet.batSixerValue);
    field("batID", packet.batID);
    field("playerTotalMultiplayerMatchWinValue", packet.playerTotalMultiplayerMatchWinValue);
    field("playerTotalMultiplayerMatchPlayedValue", packet.playerTotalMultiplayerMatchPlayedValue);
};

constexpr auto kRematchFields = [](auto& packet, auto& field) { field("ReMatch", packet.ReMatch); };
constexpr auto kPauseFields = [](auto& packet, auto& field) { field("isGameLeft", packet.isGameLeft); };
constexpr auto kClaimFields = [](auto& packet, auto& field) { field("isWintheGame", packet.isWintheGame); };
// The one key here that differs from its member's name.
constexpr auto kQuitFields = [](auto& packet, auto& field) { field("gameQuit", packet.isGameQuit); };
constexpr auto kNoFields = [](auto&, auto&) {};

JsonObject write(const auto& packet, auto fields, const char* numberKey = kPacketIdKey) {
    Writer field;
    field(numberKey, packet.packetId);
    field(kMessageIdKey, packet.messageId);
    fields(packet, field);
    return field.json;
}

void read(const JsonReader& json, auto& packet, auto fields, const char* numberKey = kPacketIdKey) {
    const Reader field{json};
    field(numberKey, packet.packetId);
    field(kMessageIdKey, packet.messageId);
    fields(packet, field);
}

}  // namespace

// The text holds packetId as it is now, so PacketNumbering::number sets the number before it calls
// this.
std::string ObjectPacket::wireText() const {
    return GetJson().text();
}

// Applies the same rounding as Writer, so a sender can compute with the value that the peer will
// read.
float afterTheWire(float value) {
    return static_cast<float>(sevenDigits(value));
}

JsonObject PlayerData::GetJson() const {
    return write(*this, kProfileFields);
}
void PlayerData::SetJson(const JsonReader& json) {
    read(json, *this, kProfileFields);
}

JsonObject GameData::GetJson() const {
    return write(*this, kBallFields);
}
void GameData::SetJson(const JsonReader& json) {
    read(json, *this, kBallFields);
}

JsonObject Rematch::GetJson() const {
    return write(*this, kRematchFields);
}
void Rematch::SetJson(const JsonReader& json) {
    read(json, *this, kRematchFields);
}

JsonObject ReadyForGame::GetJson() const {
    return write(*this, kReadyFields);
}
void ReadyForGame::SetJson(const JsonReader& json) {
    read(json, *this, kReadyFields);
}

JsonObject DataLost::GetJson() const {
    // Here packetId is the last number received, not the packet's own, and it goes under a
    // different key. SetJson must name the same key.
    return write(*this, kNoFields, kLostIdKey);
}
void DataLost::SetJson(const JsonReader& json) {
    read(json, *this, kNoFields, kLostIdKey);
}

JsonObject GameLeft::GetJson() const {
    return write(*this, kPauseFields);
}
void GameLeft::SetJson(const JsonReader& json) {
    read(json, *this, kPauseFields);
}

JsonObject GameOpponent::GetJson() const {
    return write(*this, kClaimFields);
}
void GameOpponent::SetJson(const JsonReader& json) {
    read(json, *this, kClaimFields);
}

JsonObject ForceQuitGame::GetJson() const {
    return write(*this, kQuitFields);
}
void ForceQuitGame::SetJson(const JsonReader& json) {
    read(json, *this, kQuitFields);
}

}  // namespace tallowby
