#pragma once

#include <string>
#include <vector>

namespace tallowby {

class JsonObject;
class JsonReader;

/// The kinds of packet. The number travels under "messegeID".
enum class MessageId : int {
    playerData = 0,
    gameData = 1,
    reMatch = 2,
    readyMatch = 3,
    lostPackageData = 4,
    /// Never sent.
    handRotateZPos = 5,
    gameLeft = 6,
    gameOpponent = 7,
    forceQuitGame = 8,
};

inline constexpr const char* kPacketIdKey = "packetId";
inline constexpr const char* kLostIdKey = "lostId";
inline constexpr const char* kMessageIdKey = "messegeID";

/// What the two devices of a match tell each other. A received value may be anything of its type:
/// look an index up, never subscript with it.
struct ObjectPacket {
    /// The sender's number of this packet, from 0 in each match.
    int packetId = 0;
    MessageId messageId;

    /// The keys are in wire order.
    virtual JsonObject GetJson() const = 0;
    /// Throws std::runtime_error when a key is missing or its value does not convert.
    virtual void SetJson(const JsonReader& json) = 0;
    /// The text of the packet's frame.
    std::string wireText() const;

protected:
    explicit ObjectPacket(MessageId kind) : messageId(kind) {}
    ~ObjectPacket() = default;
};

/// The sender's profile.
struct PlayerData final : ObjectPacket {
    PlayerData() : ObjectPacket(MessageId::playerData) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    int playerId = 0;
    std::string playerName;
    std::string playerFbId;
    int playerXPLevel = 0;
    float playerXPBarStatus = 0;
    int playerXP = 0;
    int playerImageValue = 0;
    int playerTotalChallengeClearedWinValue = 0;
    int playerTotalChallengeRunsValue = 0;
    int playerTotalMultiplayerRunsValue = 0;
    int playerCountry = 0;
    int playerCity = 0;
};

/// One ball of the sender: all that the peer needs to replay it.
struct GameData final : ObjectPacket {
    static constexpr float kNoTap = -100;

    GameData() : ObjectPacket(MessageId::gameData) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    /// The ball's type, 1 to 5.
    int ballNumber = 0;
    int ballHitForceX = 0;
    int ballHitForceY = 0;
    /// "Six", "Three", "Two" or "Zero".
    std::string ballHitType;
    /// Where the ball was at the tap, or kNoTap.
    float ballPosX = 0;
    bool ballHit = false;
    bool playerCatch = false;
    /// The catching hand's angle at the catch.
    float rotationHandZ = 0;
    bool isBallBouns = false;
    /// Its angle at each physics step of the ball.
    std::vector<float> handRotationZ;
};

struct Rematch final : ObjectPacket {
    Rematch() : ObjectPacket(MessageId::reMatch) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    /// True asks for a rematch or accepts one; false withdraws.
    bool ReMatch = false;
};

/// The start handshake.
struct ReadyForGame final : ObjectPacket {
    ReadyForGame() : ObjectPacket(MessageId::readyMatch) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    bool startGame = false;
    int batSixerValue = 0;
    int batID = 0;
    int playerTotalMultiplayerMatchWinValue = 0;
    int playerTotalMultiplayerMatchPlayedValue = 0;
};

/// The resend request. It has no number of its own: `packetId` is the last one accepted from the peer.
struct DataLost final : ObjectPacket {
    DataLost() : ObjectPacket(MessageId::lostPackageData) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;
};

/// The sender's app was paused (true) or resumed.
struct GameLeft final : ObjectPacket {
    GameLeft() : ObjectPacket(MessageId::gameLeft) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    bool isGameLeft = false;
};

/// The forfeit claim: the sender has waited long enough, and takes the win.
struct GameOpponent final : ObjectPacket {
    GameOpponent() : ObjectPacket(MessageId::gameOpponent) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    bool isWintheGame = true;
};

/// The sender has quit the match.
struct ForceQuitGame final : ObjectPacket {
    ForceQuitGame() : ObjectPacket(MessageId::forceQuitGame) {}
    JsonObject GetJson() const override;
    void SetJson(const JsonReader& json) override;

    bool isGameQuit = true;
};

template <class Packet>
Packet readPacket(const JsonReader& json) {
    Packet packet;
    packet.SetJson(json);
    return packet;
}

/// A float as the peer will read it: the wire carries seven significant digits.
float afterTheWire(float value);

}  // namespace tallowby
